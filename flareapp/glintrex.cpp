#include "flareapp/glintrex.h"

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

void searchSatellites(ElementFile& file, const flare::Settings& settings,
                      const flare::FlareOutput& output, platform::Keyboard& keyboard) {
  while (const std::optional<ElementSet> set = file.next()) {
    const std::optional<flare::SatelliteLabel> label = identifyIridium(*set, output.console);
    if (!label) continue;
    output.console.overwrite("#" + platform::formatInt(label->NoradNumber, 5) + ": Iridium " +
                             label->IrdNumber);
    const flare::SearchEnd end = SATPOS({*label, set->elements}, settings, output, keyboard);
    if (end == flare::SearchEnd::kTerminated) return;
  }
}

}  // namespace

void searchAndReport(const flare::Settings& settings, const SiteAux& aux, Screen& screen) {
  ElementFile elements(settings.run.EphemFile, screen.console());
  std::optional<FlareReport> report;
  if (settings.options.Report) report.emplace(settings.run.ReportFile);

  showTableHeader(settings, screen);
  const auto record = [&](const flare::ReportRecord& flare) {
    if (report) report->add(flare);
  };
  searchSatellites(elements, settings, {screen.console(), record}, screen.keyboard());
  if (report) report->finish(settings, aux, screen.console());
}

void IRIDIUM(const std::vector<std::string>& arguments, platform::Console& console,
             platform::Terminal& terminal) {
  Screen screen(console, terminal);
  SiteAux aux = {.ConfigFile = configFileFromArguments(arguments)};
  flare::Settings settings = firstSettings(aux.ConfigFile, screen);

  while (GETINPUTS(settings, aux, screen) == Choice::kSearch) {
    searchAndReport(settings, aux, screen);
    console.line();
    if (settings.options.Batch) {
      const std::string done = "Batch execution of " + std::string(kProgramTitle) + " complete.";
      return console.line(at(19, coloured(kGreen, done)));
    }
    screen.askKey(at(23, coloured(kGreen, "Hit any key to return to Main Menu")));
  }
}

}  // namespace flareapp
