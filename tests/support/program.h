#pragma once

#include <string>
#include <string_view>

namespace support {

/// The full name of the built program `name`.
std::string programFile(std::string_view name);

struct ProgramResult {
  int status = 0;
  std::string output;
  std::string errors;
};

/// Runs the built program `name` in the current folder with `input` on its standard input.
/// `arguments` are as a shell takes them, and `setUp` is a shell command to run first.
ProgramResult runBuilt(std::string_view name, const std::string& arguments = "",
                       std::string_view input = "", const std::string& setUp = ":");

}  // namespace support
