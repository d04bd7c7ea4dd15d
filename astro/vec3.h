#pragma once

#include <cmath>

namespace astro {

/// A point or a direction. Unless said otherwise it is geocentric equatorial (X towards the
/// equinox, Z towards the north pole) and in earth radii.
struct Vec3 {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

constexpr Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
constexpr Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
constexpr Vec3 operator-(const Vec3& v) { return {-v.X, -v.Y, -v.Z}; }
constexpr Vec3 operator*(double s, const Vec3& v) { return {s * v.X, s * v.Y, s * v.Z}; }
constexpr Vec3 operator/(const Vec3& v, double s) { return {v.X / s, v.Y / s, v.Z / s}; }

constexpr double dot(const Vec3& a, const Vec3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

/// The vector product a x b.
constexpr Vec3 CROSSPRODUCT(const Vec3& a, const Vec3& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

inline double length(const Vec3& v) { return std::sqrt(dot(v, v)); }

/// The distance between two points.
inline double DISTANCE(const Vec3& a, const Vec3& b) { return length(a - b); }

/// `v` scaled to length 1. The zero vector has no direction and stays as it is.
inline Vec3 UNITVECTOR(const Vec3& v) {
  const double size = length(v);
  return size > 0 ? v / size : v;
}

/// The point nearest to `point` of the straight line through `a` and `b`, which must differ.
constexpr Vec3 footOfPerpendicular(const Vec3& point, const Vec3& a, const Vec3& b) {
  const Vec3 along = b - a;
  return a + dot(point - a, along) / dot(along, along) * along;
}

}  // namespace astro
