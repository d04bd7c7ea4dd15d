// Text files, a line at a time. Names are used as written. Whatever fails to be read, written or
// closed is a FatalError that names the file.
#pragma once

#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whether anything goes by that name, be it a file or a folder.
bool fileExists(const std::string& name);

/// Whether writing `output` would replace the file `other`, under whatever name, or take its place
/// if it is not there yet. Devices and pipes are never replaced.
bool wouldReplace(const std::string& output, const std::string& other);

/// The next line of `input` without its end, which is CR LF, LF or the end of the input.
std::optional<std::string> readLine(std::istream& input);

class TextReader {
 public:
  /// Opens a file that must be there.
  static TextReader open(const std::string& name);

  /// Opens a file, or gives nothing when it cannot be opened.
  static std::optional<TextReader> tryOpen(const std::string& name);

  /// The next line, whole and without its end; nothing at the end of the file.
  std::optional<std::string> readLine();

  /// Passes over an LF that directly follows a line ended by CR LF, as a careless transfer leaves
  /// them, and tells whether there was one. It does not count as a line.
  bool skipStrayLineFeed();

  /// The number of the line read last, from 1.
  int lineNumber() const { return lineNumber_; }

  const std::string& name() const { return name_; }

 private:
  explicit TextReader(const std::string& name) : name_(name), file_(name, std::ios::binary) {}

  std::string name_;
  std::ifstream file_;
  int lineNumber_ = 0;
  bool afterCrLf_ = false;
};

/// Writes lines that end in CR LF. While the file is open, an advisory lock denies it to other
/// writers.
class TextWriter {
 public:
  /// Creates the file, or empties it once the lock is held.
  static TextWriter create(const std::string& name);

  /// Opens an existing file at its end, first ending a last line that has no end.
  static TextWriter append(const std::string& name);

  TextWriter(TextWriter&& other) noexcept;
  TextWriter& operator=(TextWriter&&) = delete;

  /// Gives up on a file that was not closed, keeping what can still be written.
  ~TextWriter();

  void writeLine(std::string_view line);

  /// Hands the lines written so far to the system, where they outlive the program.
  void flush();

  /// Only a file whose close() has returned is known to be complete.
  void close();

  const std::string& name() const { return name_; }

 private:
  friend class Replacement;

  /// Opens the file with the system's `flags`, and takes the lock.
  TextWriter(std::string name, int flags);

  void truncate();
  bool writePending() noexcept;

  std::string name_;
  std::string pending_;
  int descriptor_;
};

}  // namespace platform
