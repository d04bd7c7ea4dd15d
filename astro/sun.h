// A solar theory good to about 0.002 degree.
#pragma once

#include "astro/apparent_place.h"

namespace astro {

/// The eccentric anomaly for `meanAnomaly`, both in degrees. The iteration is made for a nearly
/// circular orbit; it settles ever more slowly as `eccentricity` nears 1.
double KEPLER(double meanAnomaly, double eccentricity);

/// The Sun's `place`, in astronomical units, with the pull of Venus, Jupiter and the Moon added at
/// `t` Julian centuries after 1900.
EclipticPlace PERTURB(double t, EclipticPlace place);

/// The Sun's true place, in astronomical units.
EclipticPlace SOLAR(const EphemerisTime& time);

struct SunPlace {
  Vec3 SunVector;  ///< Apparent position.
  SunLongitudeTrig longitude;
};

/// Where the Sun is seen from the Earth's centre at `instant`.
SunPlace WHERESUN(const Instant& instant);

}  // namespace astro
