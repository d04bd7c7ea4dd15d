#pragma once

#include <optional>
#include <string>

#include "flare/settings.h"
#include "flareapp/screen.h"
#include "flareapp/start_up.h"

namespace flareapp {

enum class Choice { kSearch, kQuit };

/// The main menu: lets the user change, load and save `settings` until a search is to run or the
/// program is to end. In batch mode the search is chosen at once. It is chosen only with an
/// element file that exists, a start and a site that can be, and a report that may be written.
///
/// An `obstacle` that the last search met is shown first, like those that the menu finds itself. If
/// the input ends at a batch run's obstacle, the FatalError names it.
Choice GETINPUTS(flare::Settings& settings, SiteAux& aux, Screen& screen,
                 const std::optional<std::string>& obstacle = std::nullopt);

}  // namespace flareapp
