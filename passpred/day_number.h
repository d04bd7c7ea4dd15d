#pragma once

#include <optional>

namespace passpred {

/// The years for which predictions are made.
constexpr int kFirstYear = 1950;
constexpr int kLastYear = 2099;

/// The Modified Julian Day number of day 0, the day before the 1st, of `month` (1 to 12) in `year`.
/// Nothing for a year outside kFirstYear to kLastYear.
std::optional<int> cnvtym(int year, int month);

}  // namespace passpred
