#pragma once

#include "flare/settings.h"
#include "flareapp/screen.h"
#include "flareapp/start_up.h"

namespace flareapp {

enum class Choice { kSearch, kQuit };

/// The main menu: lets the user change, load and save `settings` until a search is to run or the
/// program is to end. In batch mode the search is chosen at once. It is chosen only with an
/// element file that exists, and with a start and a site that can be.
Choice GETINPUTS(flare::Settings& settings, SiteAux& aux, Screen& screen);

}  // namespace flareapp
