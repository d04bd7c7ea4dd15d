// How the settings come to be before the main menu first shows them.
#pragma once

#include <string>
#include <vector>

#include "flare/settings.h"
#include "flareapp/screen.h"

namespace flareapp {

/// What is known of the set-up besides the settings themselves.
struct SiteAux {
  std::string ConfigFile;  ///< The configuration file in use, which need not exist yet.
};

/// The configuration file that the user means by `typed`: a name without a "." that names no file
/// gets ".CFG" added.
std::string configFileFor(const std::string& typed);

/// The configuration file named by the command line's `arguments`, or else the default one.
std::string configFileFromArguments(const std::vector<std::string>& arguments);

/// The defaults with `configFile` read over them. If that is missing or faulty, the user is asked
/// for the site, and the search starts at the current hour.
flare::Settings firstSettings(const std::string& configFile, Screen& screen);

/// Makes today the start date, if `run` asks for that.
void loadAutomaticDate(flare::RunSettings& run);

}  // namespace flareapp
