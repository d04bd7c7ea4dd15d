#include "flare/ground_track.h"

#include "astro/angles.h"

namespace flare {
namespace {

using astro::DCOSD;
using astro::DSIND;
using astro::LatLon;
using astro::RadToDeg;
using astro::Vec3;

/// `longitude` in [-180, 180].
double wrapLongitude(double longitude) { return std::remainder(longitude, 360.0); }

/// The nearest point on a map of latitude against longitude. The map is centred on the observer's
/// meridian, so that a line across the 180-degree meridian is not torn in two.
LatLon nearestOnPlainMap(const LatLon& observer, const LatLon& first, const LatLon& second) {
  const auto onMap = [&](const LatLon& place) {
    return Vec3{wrapLongitude(place.lon - observer.lon), place.lat, 0};
  };
  const Vec3 foot = footOfPerpendicular(onMap(observer), onMap(first), onMap(second));
  return {foot.Y, wrapLongitude(observer.lon + foot.X)};
}

/// The nearest point on an azimuthal equidistant map about the observer's pole.
LatLon nearestOnPolarMap(const LatLon& observer, const LatLon& first, const LatLon& second) {
  const double pole = observer.lat > 0 ? 1 : -1;
  const auto onMap = [&](const LatLon& place) {
    return (90 - pole * place.lat) * Vec3{DCOSD(place.lon), DSIND(place.lon), 0};
  };
  const Vec3 foot = footOfPerpendicular(onMap(observer), onMap(first), onMap(second));
  return {pole * (90 - length(foot)), std::atan2(foot.Y, foot.X) * RadToDeg};
}

double distanceKm(const LatLon& from, const LatLon& to) {
  const double cosine =
      DSIND(from.lat) * DSIND(to.lat) + DCOSD(from.lat) * DCOSD(to.lat) * DCOSD(to.lon - from.lon);
  return astro::arcCosine(cosine) * astro::EarthRadiusKm * astro::FINDRHO(from.lat);
}

/// A difference of more than 300 degrees is a short way across the 180-degree meridian.
bool liesWest(const LatLon& place, const LatLon& observer) {
  const double eastward = place.lon - observer.lon;
  return eastward > 300 || (eastward < 0 && eastward >= -300);
}

}  // namespace

std::optional<Vec3> INTERSECT(const Vec3& start, const Vec3& direction) {
  constexpr int kMostPasses = 20;          // A steep ray takes three.
  constexpr double kSettled = 8.72665e-7;  // Radians of latitude: about 5 m.

  const Vec3 ray = UNITVECTOR(direction);
  const Vec3 halfwayDown = start + (length(start) - 1) * 0.5 * ray;
  const double radius2 = dot(halfwayDown, halfwayDown);
  if (radius2 > dot(start, start)) return std::nullopt;

  // Each pass meets the sphere whose radius is the ellipsoid's at the latitude hit before.
  const double toLowest = -dot(ray, halfwayDown);
  double rho = 1;
  double previousLatitude = HUGE_VAL;
  Vec3 hit;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const double discriminant = toLowest * toLowest + rho * rho - radius2;
    if (discriminant < 0) return std::nullopt;
    hit = halfwayDown + (toLowest - std::sqrt(discriminant)) * ray;
    const double latitude = astro::arcSine(hit.Z / rho);
    if (std::abs(latitude - previousLatitude) <= kSettled) break;
    previousLatitude = latitude;
    rho = astro::FINDRHO(latitude * RadToDeg);
  }
  return hit;
}

std::optional<ClosestPoint> CLOSEST(LatLon observer, const LatLon& first, const LatLon& second) {
  if (first.lat == second.lat) return std::nullopt;
  observer.lon = wrapLongitude(observer.lon);  // A configuration file may count east up to 360.
  const LatLon nearest = std::abs(observer.lat) < 50 ? nearestOnPlainMap(observer, first, second)
                                                     : nearestOnPolarMap(observer, first, second);
  const double distance = distanceKm(observer, nearest);
  return ClosestPoint{nearest.lat, nearest.lon, liesWest(nearest, observer) ? -distance : distance};
}

}  // namespace flare
