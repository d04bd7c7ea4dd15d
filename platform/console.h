#pragma once

#include <ostream>
#include <string_view>

namespace platform {

/// Screen output in records. A record does not end its line: the next one says where it begins,
/// so that it can replace a progress line, and so that an answer can follow its prompt.
/// Output that cannot be written is a FatalError.
class Console {
 public:
  /// `screen` is taken to stand at the start of an unused line.
  explicit Console(std::ostream& screen) : screen_(screen) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  /// Ends the last line, so that the shell's prompt starts on its own.
  ~Console();

  /// Writes `text` on a new line.
  void line(std::string_view text = {});

  /// Writes `text` from column 1 of the current line.
  void overwrite(std::string_view text);

  /// Writes `text` where the cursor is.
  void append(std::string_view text);

  /// Moves to an unused line now, which the next record then takes.
  void endLine();

 private:
  void write(std::string_view lineStart, std::string_view text);

  std::ostream& screen_;
  bool lineInUse_ = false;
};

}  // namespace platform
