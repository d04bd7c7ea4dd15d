// Text laid out in columns. Columns count from 1, and a line is as good as padded with blanks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// `count` blanks.
std::string blanks(std::size_t count);

/// `text` cut, or padded with blanks on the right, to exactly `width` characters.
std::string fit(std::string_view text, std::size_t width);

/// Columns `first` to `last` of `line`; those beyond its end are blanks.
std::string columns(std::string_view line, std::size_t first, std::size_t last);

/// The character in column `number` of `line`; a blank beyond its end.
char column(std::string_view line, std::size_t number);

/// Writes `text` over `line` from column `first` on, lengthening the line where it is too short.
void place(std::string& line, std::size_t first, std::string_view text);

/// `text` without its trailing blanks.
std::string trimmed(std::string_view text);

/// Whether `byte` is a later byte of a character in UTF-8.
constexpr bool continuesCharacter(int byte) { return (byte & 0xC0) == 0x80; }

/// Where the character begins to which the byte at `offset` of `text` belongs.
std::size_t characterStart(std::string_view text, std::size_t offset);

/// What a field of `width` bytes keeps of `text`: whole characters, without the trailing blanks.
std::string clipped(std::string_view text, std::size_t width);

/// Columns `first` to `last` of `line`, with blanks for a character that is only partly in them.
std::string textColumns(std::string_view line, std::size_t first, std::size_t last);

/// Whether `text` holds nothing but blanks.
bool isBlank(std::string_view text);

/// Whether `part` occurs anywhere in `text`.
bool contains(std::string_view text, std::string_view part);

/// `text` with every `old` character turned into `replacement`.
std::string replaced(std::string_view text, char old, char replacement);

/// Whether `c` is one of 0 to 9, whatever the locale.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// `text` with the letters a to z in upper case, whatever the locale.
std::string UPPERCASE(std::string_view text);

}  // namespace platform
