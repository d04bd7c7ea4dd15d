#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace passpred {

/// The keyboard and the screen.
struct IoUnits {
  std::istream& TerminalIn;
  platform::Console& TerminalOut;

  /// Shows `prompt` and gives the line typed in answer. The end of the input is a FatalError.
  std::string ask(std::string_view prompt) const;
};

/// A number for a console message: right-aligned in `width` columns, or in as many as it needs.
std::string inMessage(long number, std::size_t width);

}  // namespace passpred
