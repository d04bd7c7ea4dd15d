#pragma once

namespace platform {

/// A reading of the computer's clock, in its own time zone.
struct LocalTime {
  int year = 0;   ///< Four digits.
  int month = 0;  ///< 1 to 12.
  int day = 0;    ///< 1 to 31.
  int hour = 0;   ///< 0 to 23.
};

/// Today's date and the current hour.
LocalTime localTime();

}  // namespace platform
