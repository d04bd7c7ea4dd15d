// What the fuzz targets of glintrex share.
#pragma once

#include <cstdint>

#include "flareapp/glintrex.h"
#include "flareapp/main_menu.h"
#include "tests/support/desk.h"
#include "tests/support/element_sets.h"

/// A user with the elements of Iridium 5, an hour before it flares, and with one file of any bytes.
struct FlareDesk : support::Desk {
  FlareDesk(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> set = support::realSet(24795);
    support::writeFile("iridium.tle", set[0] + "\n" + set[1] + "\n" + set[2] + "\n");
    support::writeFile(name, {reinterpret_cast<const char*>(data), size});
    settings.run.setStartDate({2018, 1, 22});
    settings.run.StartTime = 17.5;
    settings.site = {.Lat = 33.7602, .Long = -118.1295, .Zone = -8};
  }

  /// Presses F10 in the main menu. The search is kept short, and inside the scratch folder, but has
  /// to come to its end by itself.
  void search() {
    settings.run.EphemFile = "iridium.tle";
    settings.run.ReportFile = "glintrex.out";
    settings.run.SearchDur = std::min(settings.run.SearchDur, 0.1);
    settings.options.Batch = false;
    user.awaited = {platform::kF10, platform::kEscape, 'n', 'y'};
    flareapp::SiteAux aux;
    if (GETINPUTS(settings, aux, screen) == flareapp::Choice::kSearch)
      searchAndReport(settings, aux, screen);
  }
};
