// The time arguments of the theories, all counted from 1900 January 0.5.
#pragma once

namespace astro {

constexpr double kJulianDate1900 = 2415020;
constexpr double kDaysPerCentury = 36525;
constexpr double kSecondsPerDay = 86400;
constexpr double kMinutesPerDay = 1440;

/// Julian centuries from 1900 January 0.5 to the Julian date `jd`.
constexpr double centuriesSince1900(double jd) { return (jd - kJulianDate1900) / kDaysPerCentury; }

/// An instant on the time scale of the solar and lunar theories.
struct EphemerisTime {
  double EtDays = 0;
  double EtCent = 0;   ///< Julian centuries,
  double EtCent2 = 0;  ///< squared
  double EtCent3 = 0;  ///< and cubed.
};

/// The ephemeris time of the UT Julian date `jdUt`, taken as 64 s ahead of it.
EphemerisTime ephemerisTime(double jdUt);

/// The mean sidereal angle at Greenwich, in degrees and not reduced. `cent0` is the Julian
/// centuries of 0 h UT of the date, and `utAngle` the UT since then at 15 degrees an hour.
double greenwichSiderealAngle(double cent0, double utAngle);

}  // namespace astro
