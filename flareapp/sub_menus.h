// The menus below the main one. Each changes the settings as keys are pressed, until ENTER.
#pragma once

#include "flare/settings.h"
#include "flareapp/screen.h"

namespace flareapp {

/// The observer's site, typed in or taken from the City File.
void LOCATION(flare::SiteBlock& site, Screen& screen);

/// The date and time at which the search starts.
void TIMEMENU(flare::RunSettings& run, Screen& screen);

/// Whether a report file is written, under which name and in which layout.
void OUTPUTMENU(flare::RunSettings& run, flare::SearchOptions& options, Screen& screen);

}  // namespace flareapp
