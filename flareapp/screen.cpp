/*
 * Draws menus and reads answers by means of ANSI escape sequences. Text goes out through the
 * console, while keys, pauses and the cursor's visibility are the terminal's part. Single keys and
 * typed lines both pass through `required`, which turns the end of the input into a FatalError, so
 * callers always get an answer or an exception.
 */
#include "flareapp/screen.h"

#include <cmath>

#include "platform/fatal.h"
#include "platform/text.h"

namespace flareapp {
namespace {

constexpr int kLastRow = 25;
constexpr const char* kEraseScreen = "\x1b[2J";
constexpr const char* kEraseToEndOfScreen = "\x1b[0J";

std::string moveTo(int row) { return "\x1b[" + std::to_string(row) + ";1H"; }

template <typename Answer>
Answer required(std::optional<Answer> answer) {
  if (!answer) throw platform::FatalError("read", "standard input", "it ended before the answer");
  return *std::move(answer);
}

}  // namespace

// Ends in white and not in the colour that was set before, so coloured texts cannot be nested.
std::string coloured(std::string_view colour, std::string_view text) {
  return std::string(colour).append(text).append(kWhite);
}

// Columns count from 1: column 5 puts four blanks before the text. It indents and does not move
// the cursor, so it belongs at the start of a line.
std::string at(int column, std::string_view text) {
  return platform::blanks(column - 1).append(text);
}

// An empty answer counts as no.
bool YES(std::string_view answer) { return answer.starts_with('Y') || answer.starts_with('y'); }

void Screen::CLEARSCREEN() { console_.line(kEraseScreen + moveTo(1)); }

void Screen::CURSORHOME() { console_.overwrite(moveTo(1)); }

// Works upwards from row 25, so that the cursor ends at the start of `row`, ready for the next
// question.
void Screen::CLEAREOP(int row) {
  for (int erased = kLastRow; erased >= row; --erased) {
    console_.overwrite(moveTo(erased) + kEraseToEndOfLine);
  }
}

void Screen::CURSOROFF() { terminal_.showCursor(false); }

void Screen::CURSORON(int row) {
  terminal_.showCursor(true);
  console_.overwrite(moveTo(row) + kWhite);
}

void Screen::DELAY(float seconds) {
  terminal_.pause(std::chrono::milliseconds(std::lround(seconds * 1000)));
}

// Writes over the old menu instead of clearing it first. Each line therefore erases its own
// remainder, and the last step removes what stood below.
void Screen::drawMenu(std::initializer_list<std::string> lines) {
  CURSORHOME();
  console_.append(kEraseToEndOfLine);
  for (const std::string& line : lines) console_.line(line + kEraseToEndOfLine);
  console_.append(kEraseToEndOfScreen);
}

void Screen::runSubMenu(int promptRow, const std::function<void()>& draw,
                        const std::function<bool(platform::Key)>& handle) {
  CLEARSCREEN();
  draw();
  while (true) {
    const platform::Key key = menuKey(promptRow);
    if (key == platform::kEnter) return;
    // Only a key that handle accepts redraws the menu; another one rings the bell.
    handle(key) ? draw() : console_.append(kBell);
  }
}

platform::Key Screen::menuKey(int promptRow) {
  CURSOROFF();
  const platform::Key key = waitKey();
  // A question that follows the key thus starts at the prompt row, wherever drawing the menu left
  // the cursor.
  CURSORON(promptRow);
  return key;
}

platform::Key Screen::askKey(std::string_view prompt) {
  console_.line(std::string(prompt) + kEraseToEndOfLine);
  return waitKey();
}

std::string Screen::ask(std::string_view prompt, std::size_t width) {
  console_.line(std::string(prompt) + kEraseToEndOfLine);
  return readAnswer(width);
}

std::string Screen::askInPlace(std::string_view prompt, std::size_t width) {
  replaceLine(prompt);
  return readAnswer(width);
}

void Screen::replaceLine(std::string_view text) {
  // Erases to the end of the screen and not just of the line, so remains of an earlier dialogue
  // further down go too.
  console_.overwrite(std::string(text) + kEraseToEndOfScreen);
}

void Screen::clearAfterReading(int promptRow) {
  DELAY(kReadingSeconds);
  CLEAREOP(promptRow);
}

platform::Key Screen::waitKey() {
  while (true) {
    // A letter with an accent comes as several bytes, but answers only one question.
    const platform::Key key = required(terminal_.waitKey());
    // The first byte of such a letter is returned at once; those that continue it are dropped by
    // the next call. Codes from kOtherKey up are not bytes of text and skip the test.
    if (key >= platform::kOtherKey || !platform::continuesCharacter(key)) return key;
  }
}

std::string Screen::readAnswer(std::size_t width) {
  // The line is read whole and cut afterwards, so surplus characters do not become the answer to
  // the next question.
  return platform::clipped(required(readTypedLine(terminal_, console_)), width);
}

}  // namespace flareapp
