// From the geometric place of the Sun or the Moon on the ecliptic to the place where it is seen.
// Neither comes near a celestial pole, where these first-order corrections fail.
#pragma once

#include "astro/nutation.h"
#include "astro/vec3.h"

namespace astro {

/// A geocentric place on the mean ecliptic of date.
struct EclipticPlace {
  double lambda = 0;    ///< Longitude, degrees, not reduced.
  double beta = 0;      ///< Latitude, degrees.
  double distance = 0;  ///< In the unit that the theory names.
};

/// Right ascension and declination, radians.
struct RaDec {
  double ra = 0;
  double dec = 0;
};

/// Sine and cosine of the Sun's true longitude, which gives the direction of the Earth's motion.
struct SunLongitudeTrig {
  double SinSunLong = 0;
  double CosSunLong = 1;
};

/// The mean equatorial place of `place`, its right ascension in (0, 2 pi].
RaDec ECLTOEQ(const EclipticPlace& place, const ObliquityTrig& obliquity);

/// `place` with the annual aberration added.
RaDec ABERRATION(const RaDec& place, const ObliquityTrig& obliquity, const SunLongitudeTrig& sun);

/// `place` with the nutation added.
RaDec NUTATE(const RaDec& place, const ObliquityTrig& obliquity, const NutationAngles& nutation);

/// The vector of length `distance` towards `place`.
Vec3 RADECTOXYZ(const RaDec& place, double distance);

/// All four in turn: the apparent equatorial position of `place` at `instant`.
Vec3 apparentPosition(const EclipticPlace& place, const Instant& instant,
                      const SunLongitudeTrig& sun);

}  // namespace astro
