/*
 * Hands finished flare records to FlareReport and checks the text that finish makes of them.
 * Records are fixed-width strings: a single string may hold three flares joined together, for the
 * three-line form, or one flare, for the form that is sorted by time. The fixture adds the
 * records, calls finish once and reads the file back, so layout, order and leftover work files can
 * be compared exactly.
 */
#include "flareapp/final_report.h"

#include <gmock/gmock.h>

#include "platform/fatal.h"
#include "tests/support/desk.h"

namespace flareapp {
namespace {

using testing::ElementsAre;

// clang-format off
const std::string kEvening = " 8 T2000- 5- 1 22:00:05.9 007 09  5h05  -5.3 1234.6 A Pnb  96 -12.8 L  0.46 -7.5 -8.0 -7.9  33.1239 -118.9876  12.3 E6";
// A flare without an intersection has dashes for magnitudes and a phrase for the coordinates,
// padded to the length of the other records so that joined records can be cut apart by position.
const std::string kNight   = "12  2000- 5- 2  1:30:00.0 180 45 12h00  10.0  800.0 D Lit 360   5.9 F  3.00 ---- ---- ---- Does not intersect        0";
const std::string kMorning = "911 2000- 5- 2  3:10:00.0 180 45 12h00  10.0  800.0 D Lun 100 -20.0 R  1.00  1.4 -8.0  1.0 -33.1239    8.9876        0";
// clang-format on

struct FinalReport : testing::Test, support::Desk {
  /// The lines of the report made of `records`, from line `first` on.
  std::vector<std::string> report(const std::vector<std::string>& records, int first = 7) {
    // The file is read while the FlareReport still exists, so finish itself must have written
    // everything out. By default the first six lines, the head, are skipped and the result starts
    // at the column headings.
    FlareReport file("report");
    for (const std::string& record : records) file.add(record);
    file.finish(settings, {"my.cfg"}, shown.console);
    const std::vector<std::string> lines = support::splitLines(support::readFile("report"));
    return {lines.begin() + first - 1, lines.end()};
  }
};

TEST_F(FinalReport, VerboseWithItsHead) {
  // English units convert the altitude, 100 m to 328.1 ft, but only relabel the range and bearing
  // columns: 1234.6 is printed as the record has it. LocalStart off turns the time headings to
  // UTC.
  settings.site = {.Lat = -5.5,
                   .Long = 12,
                   .Alt = 100,
                   .Zone = 5.5,
                   .SiteName = "",
                   .Units = flare::UnitSystem::kEnglish};
  settings.run.LocalStart = false;
  const std::string dashes(119, '-');
  // clang-format off
  EXPECT_THAT(report({kMorning + kEvening + kNight}, 1), ElementsAre(
      "Configuration file: my.cfg",
      "TLE File: iridium.tle",
      "Site name:  ",
      "Latitude:  -5.50000  Longitude:   12.00000  Altitude:   328.1 ft",
      "Time Zone: UTC  +5.5 h",
      "",
      "                           Iridium Coordinates  Range   Sat   Solar     Flare      Peak  Std    Maximum Flare   Bearing",
      "Ir# S    Date     UTC Time  Azm El   RA   Decl  (mi)  N Ill Azm  Elev M Angle  Mag  Mag  Mag Latitude Longitude  (mi)",
      dashes,
      "911   2000- 5- 2  3:10:00.0 180 45 12h00  10.0  800.0 D Lun 100 -20.0 R  1.00  1.4 -8.0  1.0 -33.1239    8.9876",
      " 8  T 2000- 5- 1 22:00:05.9 007 09  5h05  -5.3 1234.6 A Pnb  96 -12.8 L  0.46 -7.5 -8.0 -7.9  33.1239 -118.9876  12.3 E",
      "12    2000- 5- 2  1:30:00.0 180 45 12h00  10.0  800.0 D Lit 360   5.9 F  3.00 ---- ---- ---- Does not intersect",
      "",
      dashes));
  // clang-format on
}

TEST_F(FinalReport, BriefWithThreeLines) {
  // Joined flares keep their given order, here the later day first. Seconds, range, sun angles and
  // coordinates are cut, not rounded: 22:00:05.9 becomes 22:00:05 and 33.1239 would be 33.123. The
  // magnitude is rounded, so the evening flare shows -8. Where the record has a bearing, it
  // replaces the coordinates.
  settings.options.Brief = true;
  const std::string dashes(77, '-');
  EXPECT_THAT(
      report({kMorning + kEvening + kNight}),
      ElementsAre("       Local     Local    Iridium         Sun    Flare   Maximum Flare  Ird",
                  "Day    Date      Time   Azm El Rnge N I Azm Elv MMA Mag Latit.  Longit.  #  S",
                  dashes,
                  "Tue 2000- 5- 2  3:10:00 180 45  800 D L 100 -20  R   1 -33.123    8.987 911  ",
                  "Mon 2000- 5- 1 22:00:05 007 09 1234 A P  96 -12  L  -8     12.3 km E     8  T",
                  "Tue 2000- 5- 2  1:30:00 180 45  800 D L 360   5  F  --  No intersection 12   ",
                  "", dashes));
}

TEST_F(FinalReport, BriefWithOneLineSortedAndPartedByDay) {
  settings.options.Brief = true;
  // One line per flare asks for sorting, so the records are added out of order. A blank line parts
  // 1 May from 2 May, but none follows the last day.
  settings.options.ThreeLines = false;
  settings.site.Units = flare::UnitSystem::kEnglish;
  const std::string dashes(74, '-');
  EXPECT_THAT(
      report({kMorning, kEvening, kNight}),
      ElementsAre(
          "       Local     Local     Iridium          Sun    Flare  Max Flare  Ird",
          "Day    Date      Time    Azm El Rnge N I  Azm Elv MMA Mag  Bearing    #  S", dashes,
          "Mon 2000- 5- 1 22:00:05  007 09 1234 A P   96 -12  L  -8  12.3 mi E   8  T", "",
          "Tue 2000- 5- 2  1:30:00  180 45  800 D L  360   5  F  --     N/A     12   ",
          "Tue 2000- 5- 2  3:10:00  180 45  800 D L  100 -20  R   1       mi    911  ", dashes));
  // The work file of the sort must be gone.
  EXPECT_THAT(support::listFolder(), ElementsAre("report"));
}

TEST_F(FinalReport, WithoutFlaresTheFileIsEmpty) {
  // An older report must not be mistaken for the result of this search, so finish leaves the file
  // empty, without even a head.
  support::writeFile("report", "of an earlier search");
  EXPECT_THAT(report({}, 1), ElementsAre());
  EXPECT_EQ(shown.text(), "");
}

TEST_F(FinalReport, TheRecordsSurviveAFailedSort) {
  settings.options.ThreeLines = false;
  // The work file is named after the report, and a folder of that name makes the sort fail. The
  // report must then still hold the raw records, unsorted and without a head.
  std::filesystem::create_directory("report.zorpwork.sor");
  EXPECT_THROW(report({kMorning, kEvening}), platform::FatalError);
  EXPECT_EQ(support::readFile("report"), kMorning + "\r\n" + kEvening + "\r\n");

  // Another report's work file is no concern of this one's.
  FlareReport other("other");
  // The settings still ask for sorting, and the blocking folder is still there.
  other.add(kNight);
  EXPECT_NO_THROW(other.finish(settings, {}, shown.console));
}

}  // namespace
}  // namespace flareapp
