// The Earth's ellipsoid and places on it.
#pragma once

#include "astro/vec3.h"

namespace astro {

/// The equatorial radius: the unit of all positions.
constexpr double EarthRadiusKm = 6378.137;

/// A place on the ground, in degrees.
struct LatLon {
  double lat = 0;  ///< Geodetic, north positive.
  double lon = 0;  ///< East positive.
};

/// Whether latitude and longitude lie within 90 and 180 degrees either way.
bool isOnEarth(const LatLon& place);

/// The distance of the ellipsoid from the Earth's centre, in earth radii, at `latitude` degrees.
double FINDRHO(double latitude);

/// The geodetic latitude, in degrees, of the ellipsoid in the direction of `point`.
double geodeticLatitude(const Vec3& point);

/// The geocentric latitude of the ellipsoid at the geodetic `latitude`, both in degrees.
double geocentricLatitude(double latitude);

/// The place, with its longitude in (-180, 180], at which `point` lies at the instant given as for
/// greenwichSiderealAngle.
LatLon XYZTOLL(const Vec3& point, double cent0, double utAngle);

}  // namespace astro
