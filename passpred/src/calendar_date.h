#pragma once

#include <chrono>
#include <string_view>

namespace passpred {

/// The day from which Modified Julian Day numbers count.
constexpr std::chrono::sys_days kMjdZero = std::chrono::year{1858} / 11 / 17;

/// A Gregorian date as the listing shows it.
struct CalendarDate {
  int year = 0;
  std::string_view monthName;  ///< Four characters.
  int day = 0;
  std::string_view weekday;  ///< Three letters.
};

/// The name of `month`, 1 to 12, in four characters.
std::string_view monthName(int month);

/// The date of the Modified Julian Day `mjd`. The calendar stops some 27,000 years either way.
CalendarDate caldat(long mjd);

}  // namespace passpred
