/*
 * Runs a built program through the shell in the current folder, passing its input and output
 * through three hidden files that are removed afterwards.
 */
#include "tests/support/program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/files.h"

namespace support {

std::string programFile(std::string_view name) {
  return std::filesystem::path(PROGRAM_FOLDER) / name;
}

ProgramResult runBuilt(std::string_view name, const std::string& arguments, std::string_view input,
                       const std::string& setUp) {
  writeFile(".input", input);
  // The redirections precede the arguments, so one given in arguments takes effect later and wins.
  const std::string command =
      setUp + "; '" + programFile(name) + "' <.input >.output 2>.errors " + arguments;
  const int status = std::system(command.c_str());
  ProgramResult result{WEXITSTATUS(status), readFile(".output"), readFile(".errors")};
  for (const char* file : {".input", ".output", ".errors"}) std::filesystem::remove(file);
  return result;
}

}  // namespace support
