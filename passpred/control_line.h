// The words and numbers of one line of the control file, or of one answer at the console.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace passpred {

/// The kinds of token.
enum class TokenType {
  kEndOfLine,
  kInteger,  ///< A number whose fraction, if it has one, is all zeros.
  kReal,
  kText,   ///< A letter and all that follows it up to a separator.
  kOther,  ///< Any other single character, or a number too large for an int.
};

/// One value of a line.
struct Token {
  TokenType Type = TokenType::kEndOfLine;
  int IntValue = 0;
  float RealValue = 0;
  std::string TokenText{};  ///< Of a text token, in upper case.
};

/// Takes a line of 80 columns apart, from left to right. Blanks and commas separate its tokens.
class ControlLine {
 public:
  /// Starts on `text`, cut or padded to 80 columns.
  void load(std::string_view text);

  /// Takes the next token.
  Token gettok();

  /// Takes the next token, and gives its value if it is an integer.
  std::optional<int> getint();

  /// Takes the next token, and gives its value if it is a number.
  std::optional<float> getflt();

  /// Takes the next token, and gives its value if it is T or F in either case.
  std::optional<bool> getlog();

  /// Takes the next token, and gives it in upper case if it is a text.
  std::optional<std::string> getText();

  /// The line from its next token on, as written.
  std::string_view rest();

  /// All 80 columns.
  const std::string& Text() const { return text_; }

  /// The column where the last token began, be it on an earlier line.
  int TokenStart() const { return tokenStart_; }

  /// The last column that has been taken.
  int lastColumn() const { return static_cast<int>(taken_); }

 private:
  Token takeText();
  Token takeNumber();

  std::string text_;
  std::size_t taken_ = 0;
  int tokenStart_ = 0;
};

/// The first word in the first 40 columns of `line`; nothing when they are blank.
std::optional<std::string> getfln(std::string_view line);

}  // namespace passpred
