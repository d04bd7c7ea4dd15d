/*
 * Writes the settings back as a section of key lines, in the form that the configuration reader
 * loads. The new contents are built in a temporary file: first the sections of other programs,
 * copied from the old file, then ours, and last a commit that puts the result under the real name.
 * An old file that does not hold sections is replaced outright.
 */
#include <vector>

#include "flareapp/config_file.h"
#include "flareapp/setting_text.h"
#include "platform/number_reader.h"
#include "platform/replacement.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace flareapp {
namespace {

using platform::Overflow;
using platform::TextReader;

constexpr std::string_view kSwapFile = "SWAPCFG.ZZZ";

std::string LOGICBINARY(const std::string& key, bool flag) { return key + "=" + yesOrNo(flag); }

/// Fields widen where they must, since asterisks could not be loaded again.
std::vector<std::string> sectionLines(const flare::Settings& settings) {
  const auto& [run, site, options] = settings;
  // The width is a minimum: a value that needs more room pushes the line out instead of losing its
  // digits.
  const auto number = [](double value, std::size_t width, int decimals) {
    return formatFixed(value, width, decimals, Overflow::kWiden);
  };
  return {std::string(kSectionHeader),
          "EphemFile=" + storedText(run.EphemFile),
          "CityFile=" + storedText(site.CityFile),
          "SiteName=" + storedText(site.SiteName),
          "ReportFile=" + storedText(run.ReportFile),
          "StartDate=" + startDateText(run, Overflow::kWiden),
          "StartTime=" + startTimeText(run, Overflow::kWiden),
          "Lat=" + number(site.Lat, 10, 6),
          "Long=" + number(site.Long, 11, 6),
          "Alt=" + number(site.Alt, 8, 2),
          "Zone=" + number(site.Zone, 6, 2),
          "SearchDur=" + number(run.SearchDur, 7, 3),
          "SunAng=" + number(run.SunAng, 6, 2),
          "MinElev=" + number(run.MinElev, 5, 2),
          "MaxMirror=" + number(options.MaxMirror, 5, 2),
          "DayMagLim=" + number(options.DayMagLim, 4, 1),
          "NightMagLim=" + number(options.NightMagLim, 4, 1),
          "Units=" + unitsText(site.Units),
          "Source=" + sourceText(run.Source),
          LOGICBINARY("Batch", options.Batch),
          LOGICBINARY("Brief", options.Brief),
          LOGICBINARY("LocalStart", run.LocalStart),
          LOGICBINARY("AutoDate", run.AutoDate),
          LOGICBINARY("ThreeLines", options.ThreeLines),
          LOGICBINARY("Report", options.Report)};
}

/// A file of sections has ours, or begins with another. Failing that, it has a second line, and not
/// the four numbers that a positional file has there.
bool holdsSections(const std::string& name) {
  // A failed search leaves its reader at the end of the file, so the tests below need a new one.
  if (TextReader file = TextReader::open(name); findSection(file)) return true;
  TextReader file = TextReader::open(name);
  if (file.readLine().value_or("").starts_with('[')) return true;
  const std::optional<std::string> second = file.readLine();
  // One dummy takes all four numbers, since it matters only whether they can be read. A second
  // line of "45.0,7.5,300,1" marks a positional file; one that starts with a key marks sections. A
  // file of a single line without a bracket counts as positional.
  double any = 0;
  return second && !platform::FreeFormat(*second).readAll(any, any, any, any);
}

void copyOtherSections(const std::string& name, platform::Replacement& copy) {
  TextReader file = TextReader::open(name);
  // Starts false, so lines that stand before the first header are kept.
  bool ours = false;
  while (const std::optional<std::string> line = file.readLine()) {
    // The state changes before the line is copied, so our own header is dropped and the header
    // after our section is kept. If our section occurs more than once, each copy of it goes.
    if (line->starts_with('[')) ours = isSectionHeader(*line);
    if (!ours) copy.writeLine(storedText(*line));
  }
}

/// Tries, with the user's help, until a temporary file is open.
void openSwapFile(platform::Replacement& file, Screen& screen) {
  constexpr std::size_t kSwapNameWidth = 40;
  std::string name(kSwapFile);
  // R tries the same name again and C asks for another. There is no way out of the loop but an
  // open file.
  while (!file.tryOpen(name)) {
    std::string choice;
    do {
      screen.console().line(
          coloured(kRed, "Error attempting to open temporary configuration file"));
      const std::string question = name + ".  (R)etry or (C)hange temporary filename? ";
      choice = platform::UPPERCASE(screen.ask(coloured(kRed, question), 1));
    } while (choice != "R" && choice != "C");
    if (choice == "C") name = screen.askInPlace("Enter new temporary filename: ", kSwapNameWidth);
  }
}

}  // namespace

void saveConfiguration(const std::string& name, const flare::Settings& settings, Screen& screen) {
  platform::Replacement file(name);
  if (platform::fileExists(name)) {
    openSwapFile(file, screen);
    // A positional file has nothing that belongs to others. Copied, its lines would end up in
    // front of our section.
    if (holdsSections(name)) copyOtherSections(name, file);
  } else {
    // With no old file there is nothing to copy, and the temporary name is derived from the target
    // without asking the user.
    file.openWithSuffix("." + std::string(kSwapFile));
  }
  for (const std::string& line : sectionLines(settings)) file.writeLine(line);
  // The commit must follow the last line, as it is what puts the new file in place of the old.
  file.commit();
  screen.console().line(at(27, coloured(kGreen, "Configuration file saved.")));
}

}  // namespace flareapp
