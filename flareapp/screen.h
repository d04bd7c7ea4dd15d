// Colours, menus and prompts on an ANSI screen of 80 columns and 24 or 25 rows, counted from 1.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/terminal.h"

namespace flareapp {

inline namespace ScreenCodes {
constexpr const char* kRed = "\x1b[1;31m";     ///< Errors.
constexpr const char* kGreen = "\x1b[1;32m";   ///< Titles and confirmations.
constexpr const char* kYellow = "\x1b[1;33m";  ///< Warnings.
constexpr const char* kCyan = "\x1b[1;36m";    ///< Settings.
constexpr const char* kWhite = "\x1b[1;37m";   ///< Plain text.
constexpr const char* kEraseToEndOfLine = "\x1b[0K";
constexpr const char* kDegreeSign = "°";
constexpr const char* kBell = "\a";
}  // namespace ScreenCodes

/// `text` in `colour`, with plain text to follow.
std::string coloured(std::string_view colour, std::string_view text);

/// A setting as the menus show it.
inline std::string value(std::string_view text) { return coloured(kCyan, text); }

/// A line on which `text` begins in `column`.
std::string at(int column, std::string_view text);

/// Whether `answer` begins with a Y in either case.
bool YES(std::string_view answer);

/// How long a message stays before it is cleared away.
constexpr float kReadingSeconds = 1.5;

/// The user's side of the program. The end of the input where an answer is due is a FatalError.
class Screen {
 public:
  Screen(platform::Console& console, platform::Terminal& terminal)
      : console_(console), terminal_(terminal) {}

  platform::Console& console() { return console_; }
  platform::Keyboard& keyboard() { return terminal_; }

  /// Erases the screen and homes the cursor.
  void CLEARSCREEN();
  void CURSORHOME();
  /// Erases the rows from `row` down, and leaves the cursor at the start of `row`.
  void CLEAREOP(int row);
  void CURSOROFF();
  /// Shows the cursor at the start of `row`, ready for plain text.
  void CURSORON(int row);
  void DELAY(float seconds);

  /// Draws a menu from the top, over whatever stands there.
  void drawMenu(std::initializer_list<std::string> lines);

  /// Shows a menu until ENTER, calling `draw` again after each key that `handle` takes. The bell
  /// answers a key for which it gives false.
  void runSubMenu(int promptRow, const std::function<void()>& draw,
                  const std::function<bool(platform::Key)>& handle);

  /// Waits for a menu's key with the cursor hidden, and then goes to the menu's `promptRow`.
  platform::Key menuKey(int promptRow);

  /// Writes `prompt` on a new line and waits for one key.
  platform::Key askKey(std::string_view prompt);

  /// Writes `prompt` on a new line and reads the answer: at most `width` characters of it, without
  /// trailing blanks.
  std::string ask(std::string_view prompt, std::size_t width);

  /// The same, with the prompt in place of the current line.
  std::string askInPlace(std::string_view prompt, std::size_t width);

  /// Writes `text` in place of the current line.
  void replaceLine(std::string_view text);

  /// Leaves time to read what was just written, then erases the rows from `promptRow` down.
  void clearAfterReading(int promptRow);

 private:
  platform::Key waitKey();
  std::string readAnswer(std::size_t width);

  platform::Console& console_;
  platform::Terminal& terminal_;
};

}  // namespace flareapp
