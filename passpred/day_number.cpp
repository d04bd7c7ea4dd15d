/*
 * Counts the days from kMjdZero to the 1st of the month, less one, so that callers can add a day
 * number directly.
 */
#include "passpred/day_number.h"

#include <chrono>

#include "passpred/src/calendar_date.h"

namespace passpred {

std::optional<int> cnvtym(int year, int month) {
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  const std::chrono::sys_days first = std::chrono::year{year} / month / 1;
  return static_cast<int>((first - kMjdZero).count()) - 1;
}

}  // namespace passpred
