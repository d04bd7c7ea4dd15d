// Where a flare falls on the ground.
#pragma once

#include <optional>

#include "astro/earth.h"
#include "astro/vec3.h"

namespace flare {

/// Where the ray from `start`, above the ground, along `direction` meets the Earth's ellipsoid;
/// nothing if it misses.
std::optional<astro::Vec3> INTERSECT(const astro::Vec3& start, const astro::Vec3& direction);

/// The point of a flare's centre line that is nearest to the observer.
struct ClosestPoint {
  double ClosestLat = 0;   ///< Degrees.
  double ClosestLon = 0;   ///< Degrees east.
  double ClosestDist = 0;  ///< Kilometres from the observer, negative to the west.
};

/// The point nearest to `observer` of the centre line through two successive ground points, found
/// on a flat map. Nothing when they have the same latitude.
std::optional<ClosestPoint> CLOSEST(astro::LatLon observer, const astro::LatLon& first,
                                    const astro::LatLon& second);

}  // namespace flare
