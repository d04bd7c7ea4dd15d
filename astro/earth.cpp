/*
 * Relates positions in earth radii to latitudes and longitudes on the ellipsoid, through short
 * series and closed formulas.
 */
#include "astro/earth.h"

#include "astro/angles.h"
#include "astro/time_scales.h"

namespace astro {

bool isOnEarth(const LatLon& place) {
  return std::abs(place.lat) <= 90 && std::abs(place.lon) <= 180;
}

double FINDRHO(double latitude) {
  // The series gives 1 at the equator and about 0.996647 at the poles.
  return 0.001676438 * DCOSD(2 * latitude) + 0.998327073 - 3.519e-6 * DCOSD(4 * latitude) +
         8e-9 * DCOSD(6 * latitude);
}

double geodeticLatitude(const Vec3& point) {
  constexpr double kAxisRatioSquared = 1.006739662;
  const double fromAxis = std::sqrt(point.X * point.X + point.Y * point.Y);
  // The squared ratio of the axes tilts the direction from the centre to that of the vertical on
  // the ellipsoid.
  return std::atan2(kAxisRatioSquared * point.Z, fromAxis) * RadToDeg;
}

double geocentricLatitude(double latitude) {
  return latitude - 0.192428611 * DSIND(2 * latitude) + 0.000323139 * DSIND(4 * latitude) -
         7.22e-7 * DSIND(6 * latitude);
}

LatLon XYZTOLL(const Vec3& point, double cent0, double utAngle) {
  const double east =
      FMOD360(polarAngle(point.Y, point.X) - greenwichSiderealAngle(cent0, utAngle));
  // 190 degrees east becomes -170, while 180 stays as it is.
  return {geodeticLatitude(point), east > 180 ? east - 360 : east};
}

}  // namespace astro
