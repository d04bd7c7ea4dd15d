#include "platform/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace platform {
namespace {

std::string asterisks(std::size_t width) { return std::string(width, '*'); }

std::string alignRight(std::string text, std::size_t width, Overflow overflow, char fill = ' ') {
  if (text.size() <= width) return text.insert(0, width - text.size(), fill);
  return overflow == Overflow::kWiden ? text : asterisks(width);
}

/// The digits and the point of a finite `magnitude` that is not negative.
std::string fixedDigits(double magnitude, int decimals) {
  // to_chars sends an exact half to the even digit; one unit in the last place tips it upwards.
  // In a huge number that unit would itself show among the decimals.
  if (magnitude < 1e9) magnitude = std::nextafter(magnitude, HUGE_VAL);
  std::array<char, 400> buffer;  // The largest double has 309 digits before its point.
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                            std::chars_format::fixed, decimals)
                  .ptr;
  if (decimals == 0) *end++ = '.';
  return {buffer.data(), end};
}

std::string fixedField(double value, std::size_t width, int decimals, std::string_view plus,
                       Overflow overflow) {
  if (!std::isfinite(value)) return asterisks(width);
  std::string text = fixedDigits(std::abs(value), decimals);
  const bool negative = value < 0 && text.find_first_not_of("0.") != text.npos;
  const std::string_view sign = negative ? "-" : plus;
  if (sign.size() + text.size() > width && decimals > 0 && text.front() == '0') text.erase(0, 1);
  text.insert(0, sign);
  return alignRight(std::move(text), width, overflow);
}

}  // namespace

std::string formatInt(long value, std::size_t width, Overflow overflow) {
  return alignRight(std::to_string(value), width, overflow);
}

std::string formatZeroPadded(long value, std::size_t width, Overflow overflow) {
  return alignRight(std::to_string(value), width, overflow, value < 0 ? ' ' : '0');
}

std::string formatFixed(double value, std::size_t width, int decimals, Overflow overflow) {
  return fixedField(value, width, decimals, "", overflow);
}

std::string formatSigned(double value, std::size_t width, int decimals) {
  return fixedField(value, width, decimals, "+", Overflow::kAsterisks);
}

}  // namespace platform
