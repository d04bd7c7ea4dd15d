// Settings as the menus, the configuration file and the report all write them.
#pragma once

#include <string>

#include "flare/settings.h"
#include "platform/number_format.h"

namespace flareapp {

constexpr const char* kProgramTitle = "GLINTREX 2.1";

/// How much is read of a line of any input file.
constexpr std::size_t kLineWidth = 80;

/// The longest name of a file or a site.
constexpr std::size_t kNameWidth = 64;

/// The farthest that a time zone lies from UT, in hours.
constexpr double kWidestZone = 23.5;

struct Hms {
  int h = 0;
  int m = 0;
  int s = 0;
};

/// `hours` to the nearest second; the last half second of a day gives hour 24.
Hms HRSTOHMS(double hours);

constexpr double hoursOf(const Hms& time) { return time.h + time.m / 60.0 + time.s / 3600.0; }

/// As in " 9:05:00".
std::string startTimeText(const flare::RunSettings& run,
                          platform::Overflow overflow = platform::Overflow::kAsterisks);

/// As in "2018/ 1/21".
std::string startDateText(const flare::RunSettings& run,
                          platform::Overflow overflow = platform::Overflow::kAsterisks);

/// "Local" or "UTC".
std::string timeTypeText(const flare::RunSettings& run);

/// The ten characters over a column of times.
std::string timeLabel(const flare::RunSettings& run);

/// "Metric " or "English".
std::string unitsText(flare::UnitSystem units);

/// "Sun " or "Moon".
std::string sourceText(flare::LightSource source);

std::string yesOrNo(bool flag);

/// An angle in degrees as the menus show it.
std::string angleValue(double degrees, std::size_t width, int decimals);

/// A coloured tag that tells whether writing the report `name` would overwrite a file.
std::string overwriteTag(const std::string& name);

/// `text` as a file holds it: without trailing blanks, but at least one character long.
std::string storedText(std::string_view text);

}  // namespace flareapp
