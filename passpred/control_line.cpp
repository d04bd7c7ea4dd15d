/*
 * Splits a fixed-width line into typed tokens. gettok() does the scanning: rest() skips
 * separators, the first character picks the branch, and takeText() or takeNumber() moves taken_
 * past the token. The typed getters take one token and give nothing when its kind does not fit;
 * the token is consumed all the same, so a caller cannot retry it as another kind. load() must
 * come first for each new line.
 */
#include "passpred/control_line.h"

#include <algorithm>

#include "passpred/run_control.h"
#include "passpred/src/fields.h"
#include "platform/text.h"

namespace passpred {
namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kTokenTextWidth = 40;
constexpr std::string_view kSeparators = " ,";

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isSign(char c) { return c == '-' || c == '+'; }
bool isNumeral(char c) { return platform::isDigit(c) || c == '.'; }

/// The number made of `numerals`, which are digits and points. Each point starts the fraction anew.
Token numberFrom(std::string_view numerals) {
  // Without a point, find gives npos and the minimum makes the whole run the integer part. "12.50"
  // becomes 12, then 12 + 5/10 + 0/100 = 12.5 and kReal, while "3.00" stays kInteger with the
  // value 3.
  const std::size_t point = std::min(numerals.find('.'), numerals.size());
  Token number{TokenType::kInteger};
  for (const char digit : numerals.substr(0, point)) {
    const std::optional<int> longer = appendDigit(number.IntValue, digit);
    if (!longer) return {TokenType::kOther};
    number.IntValue = *longer;
  }
  number.RealValue = static_cast<float>(number.IntValue);
  float scale = 1;
  for (const char c : numerals.substr(point)) {
    if (c == '.') {
      number.RealValue = static_cast<float>(number.IntValue);
      scale = 1;
    } else {
      scale *= 10;
      number.RealValue += static_cast<float>(c - '0') / scale;
      if (c != '0') number.Type = TokenType::kReal;
    }
  }
  return number;
}

}  // namespace

void ControlLine::load(std::string_view text) {
  text_ = platform::fit(text, kLineWidth);
  taken_ = 0;
}

Token ControlLine::gettok() {
  if (rest().empty()) return {TokenType::kEndOfLine};
  // rest() has just moved taken_ to the token; taken_ counts from 0, so adding 1 gives a column
  // counted from 1.
  tokenStart_ = lastColumn() + 1;
  const char first = text_[taken_];
  if (isLetter(first)) return takeText();
  if (isSign(first) || isNumeral(first)) return takeNumber();
  ++taken_;
  return {TokenType::kOther};
}

std::optional<int> ControlLine::getint() {
  const Token token = gettok();
  if (token.Type != TokenType::kInteger) return std::nullopt;
  return token.IntValue;
}

std::optional<float> ControlLine::getflt() {
  const Token token = gettok();
  if (token.Type != TokenType::kInteger && token.Type != TokenType::kReal) return std::nullopt;
  return token.RealValue;
}

std::optional<bool> ControlLine::getlog() {
  const std::optional<std::string> text = getText();
  if (text != "T" && text != "F") return std::nullopt;
  return text == "T";
}

std::optional<std::string> ControlLine::getText() {
  const Token token = gettok();
  if (token.Type != TokenType::kText) return std::nullopt;
  return token.TokenText;
}

std::string_view ControlLine::rest() {
  taken_ = std::min(text_.find_first_not_of(kSeparators, taken_), text_.size());
  return std::string_view(text_).substr(taken_);
}

Token ControlLine::takeText() {
  const std::string_view ahead = rest();
  const std::string_view word = ahead.substr(0, ahead.find_first_of(kSeparators));
  // The whole word is consumed even when only its first 40 characters are kept, so its tail does
  // not turn up as another token.
  taken_ += word.size();
  return {.Type = TokenType::kText,
          .TokenText = platform::UPPERCASE(word.substr(0, kTokenTextWidth))};
}

Token ControlLine::takeNumber() {
  const bool negative = text_[taken_] == '-';
  if (isSign(text_[taken_])) ++taken_;
  const std::size_t start = taken_;
  while (taken_ < text_.size() && isNumeral(text_[taken_])) ++taken_;
  Token number = numberFrom(std::string_view(text_).substr(start, taken_ - start));
  // Both values take the sign: for -0.5 the IntValue is 0, and RealValue alone carries it.
  if (negative) {
    number.IntValue = -number.IntValue;
    number.RealValue = -number.RealValue;
  }
  return number;
}

std::optional<std::string> getfln(std::string_view line) {
  line = line.substr(0, kFileNameWidth);
  // Blank input must be ruled out first, since find_first_not_of would give npos, which
  // remove_prefix cannot take. Unlike a text token, the name keeps its case and any commas.
  if (platform::isBlank(line)) return std::nullopt;
  line.remove_prefix(line.find_first_not_of(' '));
  return std::string(line.substr(0, line.find(' ')));
}

}  // namespace passpred
