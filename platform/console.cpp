/*
 * Writes each record after the characters that position it, and flushes it at once. One flag
 * remembers whether a line break is still owed.
 */
#include "platform/console.h"

#include "platform/fatal.h"

namespace platform {

Console::~Console() {
  if (lineInUse_) screen_ << '\n' << std::flush;
}

void Console::line(std::string_view text) { write(lineInUse_ ? "\n" : "", text); }

void Console::overwrite(std::string_view text) { write("\r", text); }

void Console::append(std::string_view text) { write("", text); }

void Console::endLine() {
  line();
  // Must follow the call above, because writing sets the flag again.
  lineInUse_ = false;
}

void Console::write(std::string_view lineStart, std::string_view text) {
  lineInUse_ = true;
  screen_ << lineStart << text << std::flush;
  if (!screen_) throw FatalError::fromSystem("write", "standard output");
}

}  // namespace platform
