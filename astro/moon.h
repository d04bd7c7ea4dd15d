// A lunar theory good to about 0.01 degree.
#pragma once

#include "astro/apparent_place.h"

namespace astro {

/// The Moon's geometric place, in earth radii.
EclipticPlace MOON(const EphemerisTime& time);

/// Where the Moon is seen from the Earth's centre at `instant`; `sun` is of the same instant.
Vec3 WHEREMOON(const Instant& instant, const SunLongitudeTrig& sun);

}  // namespace astro
