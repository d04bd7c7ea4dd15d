/*
 * Collects flare records during a search and ends by turning them into a sorted, readable report.
 * add() writes each raw record to the open file and keeps a copy in memory; finish() sorts the
 * copies, picks a layout from the settings and writes heading and table to a work file that then
 * takes the report's name. A record is a string of fixed columns, cut up with the field constants,
 * so the layouts only rearrange text and compute hardly anything afresh. finish() is the last
 * call, as it closes the file.
 */
#include "flareapp/final_report.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "flare/units.h"
#include "flareapp/setting_text.h"
#include "platform/number_reader.h"
#include "platform/replacement.h"
#include "platform/text.h"

namespace flareapp {
namespace {

namespace field = flare::field;
using flare::ReportLine;
using platform::blanks;
using platform::formatFixed;

// The order counts: writeTable multiplies these values by the line width to find each line within
// a record.
enum class Moment { kStart, kMaximum, kEnd };

struct Layout {
  std::string heading1;
  std::string heading2;
  std::size_t width;
  // All the line writers share this signature, so those that do not need the moment or the unit
  // still accept them.
  std::string (*flareLine)(const ReportLine& line, Moment moment, const std::string& unit);
};

/// Where the brief layouts put each thing that they show.
struct BriefColumns {
  std::size_t azimuth, elevation, range, node, light, sunAzimuth, sunElevation, panel, magnitude,
      location, iridium, status;
};

// Columns count from 1 and must agree with the headings in layoutFor. A wider field means moving
// the columns after it, the heading and the width of the dashes.
constexpr BriefColumns kThreeLineColumns = {25, 29, 32, 37, 39, 41, 45, 50, 53, 56, 73, 77};
constexpr BriefColumns kOneLineColumns = {26, 30, 33, 38, 40, 43, 47, 52, 55, 59, 70, 74};

/// Dashes or asterisks stay what they are.
std::string wholeMagnitude(const std::string& text) {
  // "-7.6" is rounded to "-8" to fit two columns. Text that is not a number gives its first two
  // characters instead.
  const std::optional<double> magnitude = platform::readNumber<double>(text);
  return magnitude ? platform::formatInt(std::lround(*magnitude), 2) : text.substr(0, 2);
}

std::string briefLine(const ReportLine& line, const BriefColumns& at, const std::string& location) {
  const std::pair<std::size_t, std::string> texts[] = {
      {1, std::string(astro::DAYOFWEEK(field::kWeekday.of(line).front()))},
      {5, field::kDate.of(line)},
      {16, field::kTime.head(8).of(line)},
      {at.azimuth, field::kAzimuth.of(line)},
      {at.elevation, field::kElevation.of(line)},
      {at.range, field::kRange.head(4).of(line)},
      {at.node, field::kNode.of(line)},
      {at.light, field::kIllumination.head(1).of(line)},
      {at.sunAzimuth, field::kSunAzimuth.of(line)},
      {at.sunElevation, field::kSunElevation.head(3).of(line)},
      {at.panel, field::kPanel.of(line)},
      {at.magnitude, wholeMagnitude(field::kMagnitude.of(line))},
      {at.location, location},
      {at.iridium, field::kIridium.of(line)},
      {at.status, field::kStatus.of(line)},
  };
  std::string brief;
  // Each text is put at its own column of the growing line, so the gaps between the entries come
  // from the column numbers and not from blanks in the texts.
  for (const auto& [column, text] : texts) platform::place(brief, column, text);
  return brief;
}

bool missesTheEarth(const ReportLine& line) {
  // The latitude field then holds a fixed marker text, so this compares strings and parses no
  // number.
  return field::kLatitude.of(line) == flare::kNoLatitude;
}

/// As in "12.3 km E".
std::string bearing(const ReportLine& line, const std::string& unit) {
  return field::kDistance.of(line) + " " + unit + " " + field::kSide.of(line);
}

// The place depends on the moment: the line of the maximum gives distance and side, the lines of
// start and end give latitude and longitude. The four blanks set the bearing in from the left edge
// of that column.
std::string briefLineOfThree(const ReportLine& line, Moment moment, const std::string& unit) {
  const std::string location =
      moment == Moment::kMaximum
          ? blanks(4) + bearing(line, unit)
          : field::kLatitude.head(7).of(line) + " " + field::kLongitude.head(8).of(line);
  return briefLine(line, kThreeLineColumns, missesTheEarth(line) ? " No intersection" : location);
}

std::string briefOnlyLine(const ReportLine& line, Moment /*moment*/, const std::string& unit) {
  return briefLine(line, kOneLineColumns, missesTheEarth(line) ? "   N/A   " : bearing(line, unit));
}

std::string verboseLine(const ReportLine& line, Moment /*moment*/, const std::string& /*unit*/) {
  // The satellite number and the status move to the front; the columns from the date to the side
  // follow as one block, so new fields between those two appear here by themselves.
  return field::kIridium.of(line) + " " + field::kStatus.of(line) + " " +
         platform::trimmed(platform::columns(line, field::kDate.first, field::kSide.last));
}

Layout layoutFor(const flare::Settings& settings) {
  const std::string label = timeLabel(settings.run);
  // Tested before ThreeLines, so a verbose report of three lines a flare uses verboseLine for each
  // of the three.
  if (!settings.options.Brief) {
    const std::string unit = "(" + distanceUnit(settings.site.Units) + ")";
    return {blanks(27) +
                "Iridium Coordinates  Range   Sat   Solar     Flare      Peak  Std    Maximum "
                "Flare   Bearing",
            "Ir# S    Date    " + label + " Azm El   RA   Decl  " + unit +
                "  N Ill Azm  Elev M Angle  Mag  Mag  Mag Latitude Longitude  " + unit,
            119, verboseLine};
  }
  // The brief headings have room for five characters of the time label, and use them once over the
  // date and once over the time.
  const std::string overDateAndTime =
      blanks(7) + label.substr(0, 5) + blanks(5) + label.substr(0, 5);
  if (settings.options.ThreeLines) {
    return {overDateAndTime + "    Iridium         Sun    Flare   Maximum Flare  Ird",
            "Day    Date      Time   Azm El Rnge N I Azm Elv MMA Mag Latit.  Longit.  #  S", 77,
            briefLineOfThree};
  }
  return {overDateAndTime + "     Iridium          Sun    Flare  Max Flare  Ird",
          "Day    Date      Time    Azm El Rnge N I  Azm Elv MMA Mag  Bearing    #  S", 74,
          briefOnlyLine};
}

void writeHead(const flare::Settings& settings, const SiteAux& aux, platform::Replacement& report) {
  const flare::SiteBlock& site = settings.site;
  report.writeLine("Configuration file: " + storedText(aux.ConfigFile));
  report.writeLine("TLE File: " + storedText(settings.run.EphemFile));
  report.writeLine("Site name: " + storedText(site.SiteName));
  // Altitude is kept in metres and converted only for display: 300 becomes 984.3 with English
  // units.
  report.writeLine("Latitude: " + formatFixed(site.Lat, 9, 5) +
                   "  Longitude: " + formatFixed(site.Long, 10, 5) +
                   "  Altitude: " + formatFixed(site.Alt * altitudeFactor(site.Units), 7, 1) + " " +
                   altitudeUnit(site.Units));
  report.writeLine("Time Zone: UTC " + platform::formatSigned(site.Zone, 5, 1) + " h");
  report.writeLine("");
}

// `records` must not be empty, since the first one is read before the loop. finish() sees to that.
void writeTable(std::span<const flare::ReportRecord> records, const flare::Settings& settings,
                platform::Replacement& report) {
  const Layout layout = layoutFor(settings);
  const std::string unit = distanceUnit(settings.site.Units);
  const std::string dashes(layout.width, '-');
  report.writeLine(layout.heading1);
  report.writeLine(layout.heading2);
  report.writeLine(dashes);

  // An empty line follows each flare of three lines; single lines are grouped by day.
  std::string previousWeekday = field::kWeekday.of(records.front());
  for (const flare::ReportRecord& record : records) {
    if (settings.options.ThreeLines) {
      for (const Moment moment : {Moment::kStart, Moment::kMaximum, Moment::kEnd}) {
        // The lines of a record lie end to end without separators: start at 0, maximum at one line
        // width, end at two.
        const std::size_t start = static_cast<std::size_t>(moment) * flare::kReportLineWidth;
        report.writeLine(
            layout.flareLine(record.substr(start, flare::kReportLineWidth), moment, unit));
      }
      report.writeLine("");
    } else {
      // The comparison starts with the first record's own weekday, so no empty line comes between
      // the dashes and the first flare.
      if (field::kWeekday.of(record) != previousWeekday) report.writeLine("");
      previousWeekday = field::kWeekday.of(record);
      // The moment is a mere filler here: neither of the layouts that can be active in this branch
      // looks at it.
      report.writeLine(layout.flareLine(record, Moment::kMaximum, unit));
    }
  }
  report.writeLine(dashes);
}

}  // namespace

void FlareReport::add(const flare::ReportRecord& record) {
  file_.writeLine(record);
  // Flushed at each record, so that those found so far have left the program's buffer if a long
  // search is broken off.
  file_.flush();
  records_.push_back(record);
}

void FlareReport::finish(const flare::Settings& settings, const SiteAux& aux,
                         platform::Console& console) {
  // Without flares no table is built, and the file is just closed.
  if (!records_.empty()) {
    console.line();
    console.line("Sorting output file chronologically...");
    // The key runs from the date to the end of the record, so the columns before the date have no
    // say. Date and time compare as text, which follows the calendar only while the larger unit
    // stands first and the widths stay fixed. Records with equal keys keep the order in which they
    // were found.
    std::ranges::stable_sort(records_, {}, [](std::string_view record) {
      return record.substr(field::kDate.first - 1);
    });

    // The work file is named after the report, so that two searches can share a folder.
    platform::Replacement report(file_.name());
    report.openWithSuffix(".zorpwork.sor");
    writeHead(settings, aux, report);
    writeTable(records_, settings, report);
    // Until this point the raw records from add() stand under the report's name; now the sorted
    // table takes their place.
    report.commit();
  }
  file_.close();
}

}  // namespace flareapp
