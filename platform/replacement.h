#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace platform {

/// Gives a file new contents without ever leaving it half written: they go into a temporary file
/// beside it, which commit() renames into its place. Until then, and after any failure, the old
/// file is as it was.
class Replacement {
 public:
  /// `name` need not exist, and may be a symbolic link. Anything there but a regular file that the
  /// user may write is a FatalError.
  explicit Replacement(const std::string& name);
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  /// Removes a temporary file that was not committed.
  ~Replacement();

  /// Starts the new contents under the file's own name with `suffix` added.
  void openWithSuffix(std::string_view suffix);

  /// Starts them under `temporaryName` in the file's folder; false if that cannot be written.
  bool tryOpen(const std::string& temporaryName);

  void writeLine(std::string_view line);

  /// Puts the new contents in place, with the permissions of the old.
  void commit();

 private:
  void open(const std::filesystem::path& temporary);

  std::string name_;
  std::filesystem::path target_;     ///< Where the links lead.
  std::filesystem::path temporary_;  ///< Empty unless there is one to remove.
  std::optional<TextWriter> writer_;
};

}  // namespace platform
