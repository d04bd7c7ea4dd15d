/*
 * Runs the predictor on the command-line arguments and standard input, with its console on
 * standard output.
 */
#include <iostream>

#include "passpred/predictor.h"
#include "platform/console.h"
#include "platform/fatal.h"

int main(int argc, char** argv) {
  return platform::runProgram("orbivant", passpred::kFailureStatus, [&] {
    platform::Console console(std::cout);
    return passpred::satpgm({argv + 1, argv + argc}, std::cin, console);
  });
}
