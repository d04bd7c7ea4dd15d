/*
 * Runs the menu and search loop on standard output and the standard terminal, with the arguments
 * that follow the program's own name.
 */
#include <iostream>

#include "flareapp/glintrex.h"
#include "platform/fatal.h"

int main(int argc, char** argv) {
  constexpr int kFatalStatus = 4;
  return platform::runProgram("glintrex", kFatalStatus, [&] {
    platform::Console console(std::cout);
    platform::StandardTerminal terminal;
    flareapp::IRIDIUM({argv + 1, argv + argc}, console, terminal);
    return 0;
  });
}
