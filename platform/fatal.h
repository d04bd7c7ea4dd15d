// The failures that no caller can mend. Everything else is a message or a result code.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Ends the program with the fatal report. It is thrown so that, on the way out, the terminal is
/// restored and temporary files are removed.
class FatalError : public std::runtime_error {
 public:
  /// `report` says what failed and in which file.
  using std::runtime_error::runtime_error;

  /// "cannot `action` "`file`": `reason`".
  FatalError(std::string_view action, std::string_view file, std::string_view reason);

  /// The same, with the reason that the last system call left.
  static FatalError fromSystem(std::string_view action, std::string_view file);
};

/// Runs the `body` of the program `name` and gives its exit status. A FatalError becomes one line
/// on standard error and the status `fatalStatus`.
int runProgram(std::string_view name, int fatalStatus, const std::function<int()>& body);

}  // namespace platform
