// Inputs for the pass predictor's tests, each with sound defaults of which a test changes a few.
#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "tests/support/files.h"

namespace passpred {

using Lines = std::vector<std::string>;

constexpr double kDegree = 3.14159265358979323846 / 180;

/// The Modified Julian Day number of 2018 January 0.
constexpr int kJanuary2018 = 58118;

/// One run of a control file: the night of 2018 January 21 at Long Beach.
struct ControlText {
  std::string dates = "2018 1\n21";
  std::string hours = "0 0";
  std::string site = "33.7602 118.1295 16 Long Beach";
  std::string zone = "0 UT 24";
  std::string limits = "2000\n12\n15\n1";
  std::string reading = "T\nT";
  std::string shadowed = "T";
  std::string stepping = "F";
  std::string spacing = "F\nF";
  std::string selection{};
  std::string format = "A";
  std::string magnitudeFiles = "magnitudes\nnone";
  std::string output = "listing";
  std::string elementFiles = "elements\nend";

  std::string text() const;
};

/// A two-line element set, with its name line unless the name is empty. Angles are degrees.
struct ElementText {
  std::string name = "TESTSAT";
  int ncat = 12345;
  std::string epoch = "18021.50000000";
  std::string halfNdot = " .00000000";
  double inclination = 51.6;
  double node = 100;
  std::string eccentricity = "0010000";
  double perigee = 90;
  double meanAnomaly = 0;
  double meanMotion = 15;

  std::string text() const;
};

/// A line of a magnitude file.
struct MagnitudeText {
  int ncat = 0;
  char flag = ' ';
  std::string extra{};
  std::string name{};
  std::string magnitude{};
  std::string size{};
  std::string rcs{};
  std::string comment{};

  std::string text() const;
};

/// `lines` as a file holds them.
std::string joined(const Lines& lines, std::string_view lineEnd = "\n");

/// A test in an empty folder, with a console of its own.
class ConsoleTest : public testing::Test {
 protected:
  /// The lines written to the console since the last call.
  Lines messages();

  std::ostringstream screen_;
  platform::Console console_{screen_};

 private:
  support::ScratchFolder folder_;
};

}  // namespace passpred
