/*
 * Reads numbers from fixed columns without ever throwing away a bad field silently: getval cuts
 * out the columns, scan gathers their digits into one integer and counts the decimals, and a
 * single scaling at the end gives a float. getfvl stands apart, with a fixed layout and 0 in place
 * of a missing result.
 */
#include "passpred/src/fields.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

#include "platform/text.h"

namespace passpred {
namespace {

// Indexed by the number of decimals; its size also sets how many scan keeps.
constexpr std::array kDecimalScales = {1.0f, 1e-1f, 1e-2f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f};

/// A number as it is written: its digits with the sign, and how many of them follow the point.
struct Digits {
  int value = 0;
  std::size_t decimals = 0;
};

std::optional<Digits> scan(std::string_view field, bool pointAllowed) {
  Digits digits;
  bool negative = false;
  bool pointSeen = false;
  bool digitSeen = false;
  for (const char c : field) {
    if (platform::isDigit(c)) {
      digitSeen = true;
      // Further decimals are dropped, not refused, and before appendDigit so that they cannot
      // overflow the value.
      if (digits.decimals + 1 == kDecimalScales.size()) continue;
      const std::optional<int> longer = appendDigit(digits.value, c);
      if (!longer) return std::nullopt;
      digits.value = *longer;
      if (pointSeen) ++digits.decimals;
    } else if (c == '-') {
      negative = true;
    } else if (c == '.' && pointAllowed) {
      pointSeen = true;
    } else if (c != ' ' && c != '+') {
      return std::nullopt;
    }
  }
  if (!digitSeen) return std::nullopt;
  if (negative) digits.value = -digits.value;
  return digits;
}

}  // namespace

std::optional<int> appendDigit(int value, char digit) {
  const long longer = 10L * value + (digit - '0');
  if (longer > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(longer);
}

template <typename Number>
std::optional<Number> getval(std::string_view line, std::size_t first, std::size_t last) {
  constexpr bool kIsReal = std::is_floating_point_v<Number>;
  const std::optional<Digits> digits = scan(platform::columns(line, first, last), kIsReal);
  if (!digits) return std::nullopt;
  if constexpr (kIsReal) {
    // "-12.5" arrives as -125 with one decimal and becomes -125 * 0.1.
    return static_cast<float>(digits->value) * kDecimalScales[digits->decimals];
  } else {
    return digits->value;
  }
}

// The template's body is visible only here, so each further type needs its own line.
template std::optional<int> getval(std::string_view, std::size_t, std::size_t);
template std::optional<float> getval(std::string_view, std::size_t, std::size_t);

float getfvl(std::string_view field) {
  const auto isGiven = [&](std::size_t at) { return platform::column(field, at) != ' '; };
  const auto digit = [&](std::size_t at) {
    return static_cast<float>(static_cast<unsigned char>(platform::column(field, at)) - '0');
  };
  if (platform::column(field, 3) != '.') return 0;
  // "12.5" builds up as 1, 12, 12.5; with the second column blank, "1 .5" gives 1.5.
  float value = isGiven(1) ? digit(1) : 0;
  if (isGiven(2)) value = 10 * value + digit(2);
  return isGiven(4) ? std::max(value + digit(4) / 10, 0.0f) : value;
}

}  // namespace passpred
