#include "platform/fatal.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

namespace platform {

FatalError::FatalError(std::string_view action, std::string_view file, std::string_view reason)
    : FatalError("cannot " + std::string(action) + " \"" + std::string(file) +
                 "\": " + std::string(reason)) {}

FatalError FatalError::fromSystem(std::string_view action, std::string_view file) {
  return {action, file, std::strerror(errno)};
}

int runProgram(std::string_view name, int fatalStatus, const std::function<int()>& body) {
  // A limit on file size is then a failed write, reported like a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return body();
  } catch (const FatalError& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return fatalStatus;
  }
}

}  // namespace platform
