// Numbers in the fixed columns of element and magnitude files. Unlike the platform's readers, these
// take a blank field for a bad one, so that a line cut short never passes for a line of zeros.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace passpred {

/// `value` with the decimal `digit` written after it; nothing when that overflows an int.
std::optional<int> appendDigit(int value, char digit);

/// The number, an int or a float, in columns `first` to `last` of `line`. Blanks and "+" are passed
/// over and a "-" counts wherever it stands; a float may have a point and keeps seven decimals.
/// Nothing for a field with any other character, without a digit, or with too many for an int.
template <typename Number>
std::optional<Number> getval(std::string_view line, std::size_t first, std::size_t last);

/// The value of a four-character `field` of two digits, a point and one digit, of which any digit
/// may be blank. 0 when the point is not in its place or the value would be negative.
float getfvl(std::string_view field);

}  // namespace passpred
