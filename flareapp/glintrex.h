#pragma once

#include <string>
#include <vector>

#include "flare/settings.h"
#include "flareapp/screen.h"
#include "flareapp/start_up.h"

namespace flareapp {

/// The whole program: menu and search in turn, until the user quits or a batch search is done.
/// `arguments` may name the configuration file.
void IRIDIUM(const std::vector<std::string>& arguments, platform::Console& console,
             platform::Terminal& terminal);

/// One search of the Iridium satellites in the element file, through to the final report. False,
/// with the old report untouched, if the file has none to search.
bool searchAndReport(const flare::Settings& settings, const SiteAux& aux, Screen& screen);

}  // namespace flareapp
