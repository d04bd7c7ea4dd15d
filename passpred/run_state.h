// What the search needs to know of the site and of the day. Angles are radians, longitudes count
// to the west, distances are statute miles and times are days since 0 h UT of DayZero.
#pragma once

#include "passpred/run_control.h"
#include "passpred/sun.h"

namespace passpred {

/// The observer as seen from the Earth's centre.
struct Site {
  float Latitude = 0;   ///< Geocentric.
  float Longitude = 0;  ///< -pi to pi.
  float Radius = 0;
  float SinGeoLat = 0;
  float CosGeoLat = 0;
};

/// One day of a run.
struct RunState {
  int DayZero = 0;         ///< The Modified Julian Day before the 1st of the run's month.
  float SiderealZero = 0;  ///< Greenwich sidereal time at 0 h UT of DayZero, in turns.
  float PrecRaHours = 0;   ///< The precession term m from the equinox to the month, in hours.
  float PrecDecHours = 0;  ///< The term n, likewise.
  Site Observer;
  float SunReference = 0;  ///< The instant for which Sun holds.
  SunOfDay Sun;
  float WindowStart = 0;
  float WindowEnd = 0;
};

/// What the listing needs to date a prediction and to head its pages.
struct TimeBase {
  int DayZero = 0;
  float RotationTerm = 0;  ///< The site's speed about the Earth's axis, scaled for the EW column.
  float EveningHour = 0;   ///< The twilight times, in hours UT.
  float MorningHour = 0;
  TimeZone Zone;
};

/// The state of `run` on `day` of the month whose day 0 is the Modified Julian Day `dayZero`.
RunState runStateOn(const RunControl& run, int dayZero, int day);

/// The time base for the predictions of that day, on the clock of `zone`.
TimeBase timeBaseOf(const RunState& state, const TimeZone& zone);

}  // namespace passpred
