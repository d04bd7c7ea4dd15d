// The tilt of the Earth's axis and its nodding.
#pragma once

#include "astro/time_scales.h"

namespace astro {

/// Sine and cosine of the mean obliquity of the ecliptic.
struct ObliquityTrig {
  double SinObliq = 0;
  double CosObliq = 1;
};

ObliquityTrig meanObliquity(const EphemerisTime& time);

struct NutationAngles {
  double NutObliq = 0;  ///< Nutation in obliquity, radians.
  double NutLong = 0;   ///< Nutation in longitude, radians.
};

/// The nutation at the UT Julian date `jdUt`, good to about a tenth of an arcsecond.
NutationAngles NUTATION(double jdUt);

/// An instant, and how the Earth's axis stands at it.
struct Instant {
  explicit Instant(double jdUt)
      : time(ephemerisTime(jdUt)), obliquity(meanObliquity(time)), nutation(NUTATION(jdUt)) {}

  /// Apparent less mean sidereal angle, degrees.
  double equationOfEquinoxes() const;

  EphemerisTime time;
  ObliquityTrig obliquity;
  NutationAngles nutation;
};

}  // namespace astro
