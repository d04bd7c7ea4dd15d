#pragma once

#include "astro/calendar.h"
#include "astro/time_scales.h"

namespace flare {

/// The instant that a search examines, in the date and time that the user reads: local or UT.
struct SearchClock {
  astro::Date date;
  double Jd0 = 0;       ///< The Julian date at 0 h of `date`, as if it were a UT date.
  double Seconds = 0;   ///< Since 0 h of `date`.
  double ZoneDays = 0;  ///< How far the clock is ahead of UT, in days.

  /// UT since 0 h UT of `date`, at 15 degrees an hour.
  double UtAngle() const { return Seconds / 240 - 360 * ZoneDays; }

  /// Julian centuries from 1900 to 0 h UT of `date`.
  double Cent0() const { return astro::centuriesSince1900(Jd0); }

  /// The UT Julian date of the instant.
  double JdUt() const { return Jd0 + UtAngle() / 360; }
};

/// `clock` at the same instant, with its date moved so that its seconds lie within the day.
SearchClock FIXTIME(SearchClock clock);

}  // namespace flare
