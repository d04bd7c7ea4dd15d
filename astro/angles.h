// Trigonometry in degrees, and angles brought into one turn.
#pragma once

#include <algorithm>
#include <cmath>

namespace astro {

/// Every conversion multiplies by one of these; they are not exact reciprocals.
inline namespace AngleConstants {
constexpr double DegToRad = 0.0174532925199433;
constexpr double RadToDeg = 57.29577951308;
}  // namespace AngleConstants

/// Half a turn in radians, to the 15 digits that go with the factors above.
constexpr double kHalfTurn = 3.14159265358979;

/// Sine and cosine of an angle in degrees.
inline double DSIND(double degrees) { return std::sin(degrees * DegToRad); }
inline double DCOSD(double degrees) { return std::cos(degrees * DegToRad); }

/// What is left of `degrees` after whole turns are taken off; it keeps its sign.
inline double remainder360(double degrees) { return degrees - 360 * std::trunc(degrees / 360); }

/// `degrees` reduced into [0, 360).
inline double FMOD360(double degrees) {
  const double rest = remainder360(degrees);
  return rest < 0 ? rest + 360 : rest;
}

/// `radians` reduced into [0, 2 pi).
inline double FMOD2P(double radians) {
  constexpr double kTurn = 6.283185307179586;
  const double rest = radians - std::trunc(radians * 0.15915494309189535) * kTurn;
  return rest < 0 ? rest + kTurn : rest;
}

/// Arc sine and arc cosine, in radians, of a value that rounding may have pushed just past 1.
inline double arcSine(double sine) { return std::asin(std::clamp(sine, -1.0, 1.0)); }
inline double arcCosine(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)); }

/// The angle from the x axis to (x, y), in degrees from 0 to 360: a right ascension from the
/// equatorial y and x, an azimuth from the east and north components.
inline double polarAngle(double y, double x) { return std::atan2(-y, -x) * RadToDeg + 180; }

}  // namespace astro
