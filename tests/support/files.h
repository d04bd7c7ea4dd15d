#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A new, empty folder that is the current one for as long as the object lives.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

/// The full name of a file of the project, such as "tests/data/flares.csv".
std::string projectFile(std::string_view name);

/// A file's bytes; throws when it is not there.
std::string readFile(const std::string& name);
void writeFile(const std::string& name, std::string_view bytes);

/// All the real element sets of January 2018 as one file, three lines to a set.
std::string realElementFile();

/// The names in the current folder, in order.
std::vector<std::string> listFolder();

/// The lines of `text` without their ends.
std::vector<std::string> splitLines(const std::string& text);

/// One row of a table of reference values, by column heading.
struct CsvRow {
  std::map<std::string, std::string> cells;

  const std::string& text(const std::string& heading) const { return cells.at(heading); }
  double number(const std::string& heading) const { return std::stod(text(heading)); }
};

/// The rows of the table `name` in tests/data.
std::vector<CsvRow> readCsv(const std::string& name);

}  // namespace support
