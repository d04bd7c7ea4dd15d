// The City File: one observer site a line, as "name",longitude,latitude,altitude.
#pragma once

#include "flare/settings.h"
#include "flareapp/screen.h"

namespace flareapp {

/// Offers the user, one by one, the sites of the City File whose names contain that of `site`. The
/// one accepted gives `site` its name, place and altitude, but not its time zone. A line that is
/// not a sound record is never offered.
void GETSITE(flare::SiteBlock& site, Screen& screen);

/// Adds `site` at the end of its City File, which must exist.
void appendToCityFile(const flare::SiteBlock& site);

}  // namespace flareapp
