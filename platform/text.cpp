/*
 * Cuts, pads and overwrites text by byte position, turning columns that count from 1 into offsets
 * from 0. The plain column functions may split a UTF-8 character; the clipping ones first step
 * back to where it starts.
 */
#include "platform/text.h"

#include <algorithm>

namespace platform {

std::string blanks(std::size_t count) { return std::string(count, ' '); }

std::string fit(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string columns(std::string_view line, std::size_t first, std::size_t last) {
  // substr throws when it starts past the end, so the start is held to the line's size.
  return fit(line.substr(std::min(first - 1, line.size())), last - first + 1);
}

// `number` must be at least 1.
char column(std::string_view line, std::size_t number) {
  return number <= line.size() ? line[number - 1] : ' ';
}

void place(std::string& line, std::size_t first, std::string_view text) {
  line.resize(std::max(line.size(), first - 1 + text.size()), ' ');
  text.copy(&line[first - 1], text.size());
}

std::string trimmed(std::string_view text) {
  // With no character but blanks, npos + 1 wraps to 0 and the result is empty.
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::size_t characterStart(std::string_view text, std::size_t offset) {
  // Stopping at an ASCII byte keeps a stray continuation byte from claiming the plain character
  // before it.
  const auto isAscii = [](char byte) { return (byte & 0x80) == 0; };
  while (offset > 0 && continuesCharacter(text[offset]) && !isAscii(text[offset - 1])) --offset;
  return offset;
}

std::string clipped(std::string_view text, std::size_t width) {
  // If "é" takes bytes 2 and 3, a width of 2 cuts before it, at offset 1.
  return trimmed(width < text.size() ? text.substr(0, characterStart(text, width)) : text);
}

std::string textColumns(std::string_view line, std::size_t first, std::size_t last) {
  std::string head = clipped(line, last);
  // Clipping has dealt with the right edge. Here the later bytes of a character that begins left
  // of `first` become blanks, so the columns behind them stay in place.
  for (std::size_t at = first - 1; at < head.size() && characterStart(line, at) < first - 1; ++at) {
    head[at] = ' ';
  }
  return columns(head, first, last);
}

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == text.npos; }

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string replaced(std::string_view text, char old, char replacement) {
  std::string result(text);
  std::replace(result.begin(), result.end(), old, replacement);
  return result;
}

std::string UPPERCASE(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace platform
