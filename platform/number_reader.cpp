/*
 * Reads numbers with from_chars, which ignores the locale, after rewriting the text into a form it
 * accepts. Fixed fields lose their blanks first, while free format cuts one word at a time from
 * the front of the remaining text. Both end in the same strict parse, which refuses leftover
 * characters.
 */
#include "platform/number_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/text.h"

namespace platform {
namespace {

constexpr std::string_view kSeparators = " ,\t";

/// The number that is the whole of `text`.
template <typename Number>
std::optional<Number> parse(std::string_view text) {
  // from_chars takes no leading plus. The one in "+-5" stays, so that the text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // from_chars also accepts "inf" and "nan", hence the last test.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// `text` with its exponent letter, E or D in either case, as "E".
std::string withPlainExponent(std::string_view text) { return replaced(UPPERCASE(text), 'D', 'E'); }

std::string withoutBlanks(std::string_view field) {
  std::string text(field);
  std::erase(text, ' ');
  return text;
}

template <typename Number>
bool parseInto(std::string_view word, Number& value) {
  const std::optional<Number> parsed = parse<Number>(withPlainExponent(word));
  if (parsed) value = *parsed;
  return parsed.has_value();
}

}  // namespace

std::optional<int> readIntField(std::string_view field) {
  return isBlank(field) ? 0 : parse<int>(withoutBlanks(field));
}

std::optional<double> readRealField(std::string_view field, int impliedDecimals) {
  if (isBlank(field)) return 0.0;
  std::string text = withPlainExponent(withoutBlanks(field));
  // The search starts at 1 to pass over the number's own sign: "-1.5-3" becomes "-1.5E-3".
  const std::size_t exponent = text.find_first_of("E+-", 1);
  if (exponent != text.npos && text[exponent] != 'E') text.insert(exponent, 1, 'E');
  const std::optional<double> value = parse<double>(text);
  if (!value || contains(text, ".")) return value;
  // With two implied decimals "1234" gives 12.34, and "12E1" gives 1.2.
  return *value / std::pow(10.0, impliedDecimals);
}

bool FreeFormat::atEnd() const { return rest_.find_first_not_of(kSeparators) == rest_.npos; }

bool FreeFormat::read(double& value) { return parseInto(nextWord(), value); }
bool FreeFormat::read(float& value) { return parseInto(nextWord(), value); }
bool FreeFormat::read(std::int16_t& value) { return parseInto(nextWord(), value); }

std::string_view FreeFormat::nextWord() {
  // A run of separators counts as one, so "1,,2" holds two numbers. Without the min, text of
  // nothing but separators would give npos here.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(kSeparators), rest_.size()));
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kSeparators));
  // The word is used up even if it then proves unreadable, so the next read goes on behind it.
  rest_.remove_prefix(word.size());
  return word;
}

}  // namespace platform
