/*
 * Turns UT into the time arguments of the solar theory and into the sidereal angle at Greenwich.
 */
#include "astro/time_scales.h"

#include <cmath>

namespace astro {

EphemerisTime ephemerisTime(double jdUt) {
  const double days = jdUt - kJulianDate1900 + 64 / kSecondsPerDay;
  const double t = days / kDaysPerCentury;
  return {days, t, t * t, t * t * t};
}

double greenwichSiderealAngle(double cent0, double utAngle) {
  const double turns = 0.276919398 + 100.0021359 * cent0 + 1.075e-6 * cent0 * cent0;
  // Only cent0's whole turns are dropped; 23 h of UT still add about 346 degrees.
  return 360 * (turns - std::trunc(turns)) + 1.002737908 * utAngle;
}

}  // namespace astro
