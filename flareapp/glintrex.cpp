/*
 * Runs the program as a loop between the menu and a search. The menu settles the settings; the
 * search then reads the element file one satellite at a time and passes the flares found on to the
 * report, if one is wanted. A search that meets no satellite comes back to the menu as an obstacle
 * for its next call, while a batch run ends after the first search that had any.
 */
#include "flareapp/glintrex.h"

#include <utility>

#include "flare/search.h"
#include "flareapp/element_file.h"
#include "flareapp/final_report.h"
#include "flareapp/iridium_numbers.h"
#include "flareapp/main_menu.h"
#include "flareapp/setting_text.h"

namespace flareapp {
namespace {

void showTableHeader(const flare::Settings& settings, Screen& screen) {
  screen.CLEARSCREEN();
  screen.console().line(
      "Ir#   Date   " + timeLabel(settings.run) + " Azm El  Rng N Ill SunEl M FlrAng Mag " +
      (settings.options.ThreeLines ? "FlareLat FlareLong" : "Max Flare Location"));
  screen.console().line(std::string(79, '-'));
  screen.console().line();
}

// Skips the sets that identifyIridium turns down, so an empty result means the end of the file and
// not one unsuitable satellite.
std::optional<flare::Satellite> nextSatellite(ElementFile& file, platform::Console& console) {
  while (const std::optional<ElementSet> set = file.next()) {
    if (const auto label = identifyIridium(*set, console)) return {{*label, set->elements}};
  }
  return std::nullopt;
}

}  // namespace

bool searchAndReport(const flare::Settings& settings, const SiteAux& aux, Screen& screen) {
  platform::Console& console = screen.console();
  ElementFile elements(settings.run.EphemFile, console);
  showTableHeader(settings, screen);
  // Fetched before the report is created, because creating it empties an old report of that name.
  std::optional<flare::Satellite> satellite = nextSatellite(elements, console);
  if (!satellite) return false;

  std::optional<FlareReport> report;
  if (settings.options.Report) report.emplace(settings.run.ReportFile);
  const auto record = [&](const flare::ReportRecord& flare) {
    if (report) report->add(flare);
  };
  for (; satellite; satellite = nextSatellite(elements, console)) {
    const flare::SatelliteLabel& label = satellite->label;
    console.overwrite("#" + platform::formatInt(label.NoradNumber, 5) + ": Iridium " +
                      label.IrdNumber);
    const flare::SearchEnd end = SATPOS(*satellite, settings, {console, record}, screen.keyboard());
    // Leaves only the loop: the report is still finished with the flares found so far.
    if (end == flare::SearchEnd::kTerminated) break;
  }
  if (report) report->finish(settings, aux, console);
  return true;
}

void IRIDIUM(const std::vector<std::string>& arguments, platform::Console& console,
             platform::Terminal& terminal) {
  Screen screen(console, terminal);
  SiteAux aux = {.ConfigFile = configFileFromArguments(arguments)};
  flare::Settings settings = firstSettings(aux.ConfigFile, screen);

  // The element file may be a pipe, so only the search itself can find out what is in it.
  std::optional<std::string> obstacle;
  // The exchange empties `obstacle` as it hands it over, so one failed search is reported at one
  // menu only.
  while (GETINPUTS(settings, aux, screen, std::exchange(obstacle, {})) == Choice::kSearch) {
    if (!searchAndReport(settings, aux, screen)) {
      obstacle = "no Iridium satellite to search in \"" + settings.run.EphemFile + '"';
      continue;
    }
    console.line();
    if (settings.options.Batch) {
      const std::string done = "Batch execution of " + std::string(kProgramTitle) + " complete.";
      return console.line(at(19, coloured(kGreen, done)));
    }
    screen.askKey(at(23, coloured(kGreen, "Hit any key to return to Main Menu")));
  }
}

}  // namespace flareapp
