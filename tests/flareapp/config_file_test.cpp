/*
 * Runs READCONFIG and saveConfiguration against real files and compares the settings, the captured
 * screen text and the saved bytes. Two kinds of input are covered: a [GLINTREX] section of
 * key=value lines, and positional files whose lines hold bare numbers. The fixture's load and save
 * share one settings object, so a test can load one form and check the other by what is saved.
 * Where a prompt is expected, its answers are queued in user before the call.
 */
#include "flareapp/config_file.h"

#include <gmock/gmock.h>

#include "platform/fatal.h"
#include "tests/support/desk.h"

namespace flareapp {
namespace {

using namespace std::chrono_literals;
using support::readFile;
using support::writeFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Differs from the defaults in every line.
constexpr const char* kSection =
    "[GLINTREX]\r\nEphemFile=my elements.txt\r\nCityFile=towns\r\nSiteName= \r\nReportFile=a;b\r\n"
    "StartDate=2024/ 5/ 7\r\nStartTime= 9:05:07\r\nLat= -5.123456\r\nLong=  12.500000\r\n"
    "Alt= 1234.56\r\nZone=  5.75\r\nSearchDur=  0.125\r\nSunAng=-12.25\r\nMinElev= 5.50\r\n"
    "MaxMirror=12.25\r\nDayMagLim=-6.5\r\nNightMagLim= 0.5\r\nUnits=English\r\nSource=Moon\r\n"
    "Batch=Yes\r\nBrief=Yes\r\nLocalStart=No\r\nAutoDate=No\r\nThreeLines=No\r\nReport=No\r\n";

struct ConfigFile : testing::Test, support::Desk {
  // Does not reset settings first, so a second load in the same test starts from what the first
  // one left.
  bool load(std::string_view text, bool quiet = false) {
    writeFile("in.cfg", text);
    return READCONFIG("in.cfg", quiet, settings, screen);
  }

  std::string save(const std::string& name = "out.cfg") {
    saveConfiguration(name, settings, screen);
    return readFile(name);
  }
};

TEST_F(ConfigFile, EverySettingIsLoadedAndSavedToTheColumn) {
  // The Lat lines before and after kSection belong to another section and to a second [glintrex]
  // section. Neither may win: Lat has to stay -5.123456.
  EXPECT_TRUE(load(std::string("[other]\nLat=1\n") + kSection + "[glintrex]\nLat=2\n"));
  EXPECT_EQ(shown.text(), "         Reading GLINTREX 2.1 configuration file ...");
  EXPECT_EQ(user.paused, 1s);
  EXPECT_EQ(settings.site.Lat, -5.123456);
  EXPECT_EQ(settings.options.DayMagLim, -6.5);
  EXPECT_EQ(save(), kSection);
}

TEST_F(ConfigFile, KeysAndValuesAreMatchedLoosely) {
  // A longer key still matches (Latitude sets Lat) and a number ends at the blank before "north".
  // A switch spelled neither Yes nor No does not keep its default: Brief starts as No and NONE
  // turns it on, Report starts as Yes and Y turns it off. The blank before English leaves Units
  // metric, and a time without seconds reads as midnight.
  load(
      "[glintrex] ours\nephemfilename=e\nLatitude =1.5 north\nBrief=NONE\nReport=Y\nUnits= "
      "English\n"
      "StartTime=21:30\nStartDate=2020/x\n\n Long=3\n");
  EXPECT_EQ(settings.run.EphemFile, "e");
  EXPECT_EQ(settings.site.Lat, 1.5);
  EXPECT_TRUE(settings.options.Brief);
  EXPECT_FALSE(settings.options.Report);
  EXPECT_EQ(settings.site.Units, flare::UnitSystem::kMetric);
  EXPECT_EQ(settings.run.StartTime, 0);
  EXPECT_EQ(settings.run.startDate(), (astro::Date{2020, 0, 0}));
  EXPECT_THAT(shown.text(),
              HasSubstr("\n         Missing = on line   9--line ignored.\n"
                        "         Unrecognized parameter \" LONG\" on line  10--line ignored."));
}

TEST_F(ConfigFile, AnUnreadableNumberIsFatal) {
  EXPECT_THAT(
      [&] { load("[GLINTREX]\nLat=1\nZone=\n"); },
      testing::ThrowsMessage<platform::FatalError>(HasSubstr("\"in.cfg\": Zone on line 3")));
}

TEST_F(ConfigFile, PositionalLayouts) {
  // The zone of -120 is in degrees: divided by 15 it gives -8, and with this file's switches one
  // hour is added, hence -7.00. The hour 6.5 becomes 6:30:00. Only four numbers stand on the
  // fourth line, so DayMagLim stays at -4.0.
  EXPECT_TRUE(load("old.tle\n10 20 30 -120\n1998 4 5 6.5 2\n-3 15 2 1\nY-nfT-old.out\n"));
  EXPECT_THAT(shown.text(), HasSubstr("GLINTREX 1.4 "));
  EXPECT_THAT(
      save(),
      HasSubstr("old.out\r\nStartDate=1998/ 4/ 5\r\nStartTime= 6:30:00\r\nLat= 10.000000\r\n"
                "Long=  20.000000\r\nAlt=   30.00\r\nZone= -7.00\r\nSearchDur=  2.000\r\n"
                "SunAng= -3.00\r\nMinElev=15.00\r\nMaxMirror= 2.00\r\nDayMagLim=-4.0\r\n"
                "NightMagLim= 1.0\r\nUnits=Metric \r\nSource=Sun \r\nBatch=No\r\nBrief=Yes\r\n"
                "LocalStart=Yes\r\nAutoDate=No\r\nThreeLines=No\r\nReport=No\r\n"));

  // Commas separate numbers as well as blanks do, and the fifth number of the fourth line now sets
  // DayMagLim.
  EXPECT_TRUE(load("new.tle\n10,20,30,-8\n1999 4 5 6.5 2\n-3 15 2 1 -5\nyTFFT new.out\n"));
  EXPECT_THAT(shown.text(), HasSubstr("GLINTREX 1.51 "));
  EXPECT_THAT(
      save(),
      HasSubstr("Brief=No\r\nLocalStart=No\r\nAutoDate=Yes\r\nThreeLines=Yes\r\nReport=Yes"));
  EXPECT_EQ(settings.run.EphemFile + settings.run.ReportFile, "new.tlenew.out");
  EXPECT_EQ(settings.options.DayMagLim, -5);
}

TEST_F(ConfigFile, TheZoneTellsThePositionalLayoutsApart) {
  // Only the zone differs between these files. 24 is read as degrees and gives 24 / 15 = 1.6
  // hours, while 22.5 is taken as hours although the smaller 15 is not, so size alone does not
  // decide.
  const std::pair<std::string, float> zones[] = {
      {"15", 1}, {"-7.5", -0.5}, {"22.5", 22.5}, {"24", 1.6}};
  for (const auto& [written, hours] : zones) {
    EXPECT_TRUE(load("e\n0 0 0 " + written + "\n1999 1 1 0 1\n0 0 0 0 0\nNFFFF r\n"));
    EXPECT_FLOAT_EQ(settings.site.Zone, hours);
  }
}

TEST_F(ConfigFile, AFaultyPositionalFileKeepsOnlyItsGoodLines) {
  EXPECT_FALSE(load("e.tle\n10 20 thirty 1\n", /*quiet=*/true));
  EXPECT_EQ(settings.run.EphemFile, "e.tle");
  EXPECT_EQ(settings.site.Lat, 0);
  EXPECT_EQ(shown.text(), "");
  EXPECT_FALSE(load(""));
  EXPECT_EQ(shown.text(), "Error reading configuration file; loading defaults.");
}

TEST_F(ConfigFile, ValuesTooWideForTheirFieldsLoadAgain) {
  // Each value needs one character more than its column has: -10.0 takes five where -6.5 fills
  // four. The column must widen, because a cut number would load as another value.
  settings.options.DayMagLim = -10;
  settings.run.SearchDur = 1000;
  settings.site.Alt = 123456;
  const std::string saved = save();
  settings = {};
  load(saved);
  EXPECT_EQ(settings.options.DayMagLim, -10);
  EXPECT_EQ(settings.run.SearchDur, 1000);
  EXPECT_EQ(settings.site.Alt, 123456);
}

TEST_F(ConfigFile, SavingKeepsOtherProgramsSectionsButNotAPositionalFile) {
  load(kSection);
  const std::string longLine = "path=" + std::string(5000, 'x');
  writeFile("a b;c",
            "[one]  \n" + longLine + "\n\n[GLINTREX]\nLat=1\n[glintrex]\nLat=2\n[two]\nk=v");
  // Both own sections go, whatever their case, and one new section is appended at the end. Other
  // lines are kept at full length but get CRLF ends, "[one]" loses its trailing blanks and an
  // empty line becomes a single blank.
  EXPECT_EQ(save("a b;c"), "[one]\r\n" + longLine + "\r\n \r\n[two]\r\nk=v\r\n" + kSection);

  writeFile("old", "e.tle\n10 20 30 -8\n");
  EXPECT_EQ(save("old"), kSection);
  EXPECT_THAT(support::listFolder(), ElementsAre("a b;c", "in.cfg", "old"));
}

TEST_F(ConfigFile, AFileOfSectionsIsKeptWhateverItsSecondLine) {
  load(kSection);
  // A second line of four numbers looks like the positional layout, which a save would replace
  // entirely. A section header, on the first line or further down, marks the file as one to keep.
  const std::pair<std::string, const char*> cases[] = {
      {"[one]\r\n1 2 3 4\r\n", ""}, {"remark\r\n1 2 3 4\r\n", kSection}, {"[one]\r\n", ""}};
  for (const auto& [others, ours] : cases) {
    writeFile("out.cfg", others + ours);
    EXPECT_EQ(save(), others + kSection);
  }
}

TEST_F(ConfigFile, ABlockedTemporaryFileIsRetriedOrRenamed) {
  // A folder of that name makes opening the temporary file fail each time, so r fails again and c
  // has to supply another name. The final listing shows that spare does not outlive the save.
  std::filesystem::create_directory("SWAPCFG.ZZZ");
  writeFile("out.cfg", "");
  user << "what?\nr\nc\nspare\n";
  EXPECT_THAT(save(), StartsWith("[GLINTREX]"));
  EXPECT_TRUE(user.awaited.empty());
  EXPECT_THAT(shown.text(), HasSubstr("Error attempting to open temporary configuration file\n"
                                      "SWAPCFG.ZZZ.  (R)etry or (C)hange temporary filename? c"));
  EXPECT_THAT(support::listFolder(), ElementsAre("SWAPCFG.ZZZ", "out.cfg"));
}

TEST_F(ConfigFile, AFailedSaveIsNotCalledSaved) {
  std::filesystem::create_directory("folder");
  EXPECT_THROW(saveConfiguration("folder", settings, screen), platform::FatalError);
  EXPECT_THROW(saveConfiguration("nowhere/new.cfg", settings, screen), platform::FatalError);
  EXPECT_THAT(shown.text(), Not(HasSubstr("saved")));
}

}  // namespace
}  // namespace flareapp
