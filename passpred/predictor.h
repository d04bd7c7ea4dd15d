#pragma once

#include <istream>
#include <string>
#include <vector>

#include "platform/console.h"

namespace passpred {

/// The exit status of a program that has given up, be it with a message or with the fatal report.
constexpr int kFailureStatus = 1;

/// The whole of orbivant: carries out the control file that `arguments` (those after the program's
/// name) lead to, with answers from `keyboard` and messages on `console`. Gives 0 after the end
/// message and kFailureStatus when it has given up; a FatalError is left to the caller.
int satpgm(const std::vector<std::string>& arguments, std::istream& keyboard,
           platform::Console& console);

}  // namespace passpred
