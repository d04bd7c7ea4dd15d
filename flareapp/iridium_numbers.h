#pragma once

#include <optional>

#include "flare/report_line.h"
#include "flareapp/element_file.h"
#include "platform/console.h"

namespace flareapp {

/// How the report is to name the satellite of `set`; nothing if it is not an Iridium satellite
/// worth searching. Those launched up to 1999 are known by their catalogue numbers, later ones by
/// their name lines. A name line that contradicts the catalogue draws a warning, and wins.
std::optional<flare::SatelliteLabel> identifyIridium(const ElementSet& set,
                                                     platform::Console& console);

}  // namespace flareapp
