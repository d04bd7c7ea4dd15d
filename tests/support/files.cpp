/*
 * Gives tests a folder of their own and plain helpers for files, lines and tables. ScratchFolder
 * changes the current folder of the whole process, so relative names given to readFile, writeFile
 * and listFolder resolve inside it. Project data is reached through projectFile, which does not
 * depend on the current folder.
 */
#include "tests/support/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/text_file.h"

namespace support {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : previous_(fs::current_path()) {
  std::string pattern = fs::temp_directory_path() / "scratch-XXXXXX";
  // mkdtemp writes the chosen name over the X's in the string itself, so pattern must be
  // modifiable.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
  path_ = pattern;
  fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Leaves the folder before deleting it. The error_code overloads keep file system errors from
  // throwing out of the destructor.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

std::string projectFile(std::string_view name) { return fs::path(PROJECT_FOLDER) / name; }

std::string readFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  if (!file) throw std::runtime_error("no file " + name);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void writeFile(const std::string& name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

std::string realElementFile() {
  return readFile(projectFile("tests/data/catalogue-2018-01.tle")) +
         readFile(projectFile("tests/data/iridium-2018-01.tle"));
}

std::vector<std::string> listFolder() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
  // directory_iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream input(text);
  while (auto line = platform::readLine(input)) lines.push_back(*line);
  return lines;
}

std::vector<CsvRow> readCsv(const std::string& name) {
  const std::vector<std::string> lines = splitLines(readFile(projectFile("tests/data/" + name)));
  // The first line holds the headings, so the file needs at least that one.
  std::vector<CsvRow> rows(lines.size() - 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::istringstream headings(lines.front());
    std::istringstream cells(lines[i + 1]);
    for (std::string heading; std::getline(headings, heading, ',');) {
      // Cells pair with headings by position, and a short row gets empty text for the rest.
      std::getline(cells, rows[i].cells[heading], ',');
    }
  }
  return rows;
}

}  // namespace support
