/*
 * Turns day numbers into Gregorian dates, with names that are views into constant tables and so
 * stay valid throughout the run.
 */
#include "passpred/src/calendar_date.h"

#include <algorithm>
#include <array>

namespace passpred {
namespace {

constexpr long kFarthestMjd = 10'000'000;

constexpr std::array<std::string_view, 12> kMonthNames = {
    "Jan ", "Feb ", "Mar ", "Apr ", "May ", "June", "July", "Aug ", "Sept", "Oct ", "Nov ", "Dec "};

constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};

}  // namespace

// A month outside 1 to 12 makes at() throw.
std::string_view monthName(int month) { return kMonthNames.at(month - 1); }

CalendarDate caldat(long mjd) {
  using namespace std::chrono;
  // Clamped before the addition, so the year stays within what std::chrono can represent.
  const sys_days day = kMjdZero + days{std::clamp(mjd, -kFarthestMjd, kFarthestMjd)};
  const year_month_day date{day};
  // c_encoding counts from Sunday as 0, which fixes the order of kWeekdays.
  return {int{date.year()}, monthName(static_cast<int>(unsigned{date.month()})),
          static_cast<int>(unsigned{date.day()}), kWeekdays.at(weekday{day}.c_encoding())};
}

}  // namespace passpred
