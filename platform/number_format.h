// Numbers written into fields of fixed width: right-aligned, and the same in every locale.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// What becomes of a number that is too wide for its field.
enum class Overflow {
  kAsterisks,  ///< Asterisks fill the field, so the columns after it stay in place.
  kWiden,      ///< The field grows, so the number can still be read.
};

/// A whole number with blanks in front.
std::string formatInt(long value, std::size_t width, Overflow overflow = Overflow::kAsterisks);

/// A whole number with zeros in front, as for minutes and azimuths.
std::string formatZeroPadded(long value, std::size_t width,
                             Overflow overflow = Overflow::kAsterisks);

/// A fixed-point number, rounded with halves away from zero. The point is written even with no
/// decimals, a 0 before it only where there is room, and no minus before a value that rounds to
/// zero. A value that is not finite gives asterisks.
std::string formatFixed(double value, std::size_t width, int decimals,
                        Overflow overflow = Overflow::kAsterisks);

/// As formatFixed, with a "+" before a number that is not negative.
std::string formatSigned(double value, std::size_t width, int decimals);

}  // namespace platform
