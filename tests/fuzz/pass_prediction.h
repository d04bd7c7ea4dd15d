// What the fuzz targets of orbivant share.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "passpred/predictor.h"
#include "platform/fatal.h"
#include "tests/support/files.h"
#include "tests/support/scripted_terminal.h"

namespace fuzz {

/// What is typed at the prompts; each line serves as days, as a catalogue number and as a name.
constexpr const char* kAnswers = "23 24\n25544\nx\n0\nbright.tle\n\n";

/// A scratch folder that holds the example's files, one of which a target then replaces.
class ExampleFolder {
 public:
  ExampleFolder() {
    for (const std::string name :
         {"orbivant.ctl", "bright.tle", "magnitudes.txt", "override.txt"}) {
      support::writeFile(name, support::readFile(support::projectFile("examples/" + name)));
    }
  }

 private:
  support::ScratchFolder folder_;
};

/// Runs orbivant in the current folder. Giving up and the fatal report are fair answers.
inline void runOrbivant() {
  std::istringstream keyboard(kAnswers);
  support::RecordedConsole screen;
  try {
    passpred::satpgm({}, keyboard, screen.console);
  } catch (const platform::FatalError&) {
  }
}

/// Runs orbivant on a day at Long Beach with few limits, the switches for loading into memory and
/// for shadowed points both as `switches` says, and the given `selection` and `format` lines.
inline void runDay(const std::string& switches, const std::string& selection,
                   const std::string& format) {
  support::writeFile("orbivant.ctl",
                     "2018 1\n22\n0 24 A\n33.76 118.13 16\n-8 PST 12\n1950\n99\n0\n1\n" + switches +
                         "\nT\n" + switches + "\nT 3\nF\nT\n" + selection + '\n' + format +
                         "\nmagnitudes.txt\noverride.txt\norbivant.out\nbright.tle\n");
  runOrbivant();
}

}  // namespace fuzz
