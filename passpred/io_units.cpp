/*
 * Puts questions to the user at the terminal and formats the numbers that go into console
 * messages.
 */
#include "passpred/io_units.h"

#include <optional>

#include "platform/fatal.h"
#include "platform/number_format.h"
#include "platform/text_file.h"

namespace passpred {

std::string IoUnits::ask(std::string_view prompt) const {
  TerminalOut.line(prompt);
  TerminalOut.endLine();
  const std::optional<std::string> answer = platform::readLine(TerminalIn);
  if (!answer) {
    throw platform::FatalError("read", "standard input",
                               "it ends before the answer to \"" + std::string(prompt) + '"');
  }
  return *answer;
}

std::string inMessage(long number, std::size_t width) {
  // In width 5, 2000 becomes " 2000", so the padding also parts it from the words before; 1234567
  // widens to seven columns.
  return platform::formatInt(number, width, platform::Overflow::kWiden);
}

}  // namespace passpred
