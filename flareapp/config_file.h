// The configuration file: the Key=value lines of a "[GLINTREX]" section, which may share the file
// with other programs' sections. A file without that section is read in one of the two positional
// layouts of earlier versions.
#pragma once

#include <string>
#include <string_view>

#include "flare/settings.h"
#include "flareapp/screen.h"
#include "platform/text_file.h"

namespace flareapp {

constexpr std::string_view kSectionHeader = "[GLINTREX]";

/// Whether `line` opens our section, in either case.
bool isSectionHeader(std::string_view line);

/// Reads on to just after our header; false if there is none.
bool findSection(platform::TextReader& file);

/// Reads the file `name` over `settings`; what it does not mention stays as it is. Lines that mean
/// nothing draw a warning, and a number that cannot be read is a FatalError. False if a positional
/// file fails part of the way, which is said on the screen unless `quiet`.
bool READCONFIG(const std::string& name, bool quiet, flare::Settings& settings, Screen& screen);

/// Whether "ON", "YES" or "TRUE" occurs anywhere in `value`, in either case.
bool ONYESTRUE(std::string_view value);

/// Saves `settings` as the last section of the file `name`, keeping other programs' sections. The
/// old file stays whole until the new one is.
void saveConfiguration(const std::string& name, const flare::Settings& settings, Screen& screen);

}  // namespace flareapp
