/*
 * Drives the menus with scripted keys and checks the settings, files and screen text they leave
 * behind. Keys and typed lines are queued in user in the order the prompts will take them, then a
 * menu function runs until it returns. A wrong number of answers shifts the later ones to other
 * prompts, so the queue must match the dialogue exactly. Settings stay in the fixture between
 * calls, and several tests rely on the value an earlier step left.
 */
#include <gmock/gmock.h>

#include "flareapp/main_menu.h"
#include "flareapp/setting_text.h"
#include "flareapp/sub_menus.h"
#include "tests/support/desk.h"

namespace flareapp {
namespace {

using namespace std::literals;
using namespace platform;
using support::readFile;
using support::writeFile;
using testing::HasSubstr;

struct Menus : testing::Test, support::Desk {
  Menus() {
    // The day before a leap day gives the date tests a month end to step across. The empty
    // iridium.tle gives the default TLE name a file to find, and it is also the file the output
    // menu warns of overwriting.
    settings.run.setStartDate({2000, 2, 28});
    writeFile("iridium.tle", "");
  }

  // An answer left over means that a prompt was skipped or accepted too early, so the screen text
  // is shown to tell which.
  void TearDown() override { EXPECT_TRUE(user.awaited.empty()) << shown.text(); }

  Choice mainMenu() { return GETINPUTS(settings, aux, screen); }

  SiteAux aux = {"GLINTREX.CFG"};
};

TEST_F(Menus, AFirstStartAsksForTheSite) {
  // Latitude and longitude may come on separate lines with an empty one between. The zone is asked
  // for again after 24, which is out of range, and after "ten", and 23.5 is the largest accepted.
  user << "-33.5\n\n151,\n24\nten\n23.5\n";
  settings = firstSettings("none.cfg", screen);
  EXPECT_THAT(shown.text(),
              HasSubstr("Configuration file \"none.cfg\" not found; loading defaults.\n\n"));
  EXPECT_EQ(
      std::tie(settings.site.Lat, settings.site.Long, settings.site.Zone, settings.site.SiteName),
      std::tuple(-33.5, 151, 23.5, ""));
  EXPECT_TRUE(isValid(settings.run.startDate()));

  // An unusable position falls back to the default site at once. No zone is queued, so a further
  // prompt would find nothing to read.
  for (const char* unusable : {"90.5 0\n", "0 181\n", "here\n"}) {
    user << unusable;
    const flare::SiteBlock site = firstSettings("none.cfg", screen).site;
    EXPECT_EQ(std::tie(site.Lat, site.Long, site.Zone, site.SiteName),
              std::tuple(33.7602, -118.1295, -8, "Long Beach, California"));
  }
  EXPECT_THAT(shown.text(), HasSubstr("Latitude or longitude out of range.  Using defaults."));
}

TEST_F(Menus, TheCommandLineNamesTheConfiguration) {
  // An existing file is taken by its exact name. Otherwise several arguments are joined with
  // blanks, and .CFG is added if there is no extension.
  writeFile("bare", "");
  EXPECT_EQ(configFileFromArguments({}), "GLINTREX.CFG");
  EXPECT_EQ(configFileFromArguments({"bare"}), "bare");
  EXPECT_EQ(configFileFromArguments({"my", "site"}), "my site.CFG");
  EXPECT_EQ(configFileFromArguments({"site.ini"}), "site.ini");
}

TEST_F(Menus, TheMainMenuShowsEverySetting) {
  settings.site = {.Lat = 33.7602, .Long = -118.1295};
  // Letters work in either case, and each toggles its setting from the default.
  user << "nSu" << kF10;
  EXPECT_EQ(mainMenu(), Choice::kSearch);
  EXPECT_THAT(shown.text(), HasSubstr(R"(
                            GLINTREX 2.1 MAIN MENU

    F1  Iridium TLE filename: iridium.tle
    F2  Observer site: Lat  33.7602° Long -118.1295° Alt    16ft
    F3  Start date/time: 2000/ 2/28  0:00:00 Local
    F4  Search duration:   7.00 days
    F5  Sun elevation at day/night transition:  -6.00°
    F6  Minimum satellite elevation angle: 10.0°
    F7  Maximum off-specular angle:  4.0°
    F8  Magnitude of dimmest nighttime flare:  2.0
    F9  Magnitude of dimmest daytime flare: -4.0
    F10 Compute
     F  Output file: glintrex.out [New]
     L  Load configuration file
     N  Number of output lines per flare: 1
     S  Source: Moon
     U  Units: English
    ESC Save configuration/Quit)"));
}

TEST_F(Menus, MainPromptsRepeatUntilTheAnswerIsGood) {
  writeFile("other.tle", "");
  // A refused answer is followed by a new prompt, except that a sun elevation of 95 is lowered to
  // 90. An empty answer keeps the present value, so MinElev stays 10 after 90 and -1 are refused.
  // Zero and 30 are accepted as limits.
  user << kF1 << "missing\nother.tle\n"
       << kF4 << "-1\nx\n0\n"
       << kF5 << "-90\n95\n"
       << kF6 << "90\n-1\n\n"
       << kF7 << "30.5\n30\n"
       << kF8 << "nan\n5\n"
       << kF9 << "-10\n"
       << kEnter << kF10;
  mainMenu();
  const auto& [run, site, options] = settings;
  EXPECT_EQ(std::tie(run.EphemFile, run.SearchDur, run.SunAng, run.MinElev),
            std::tuple("other.tle", 0, 90, 10));
  EXPECT_EQ(std::tie(options.MaxMirror, options.NightMagLim, options.DayMagLim),
            std::tuple(30, 5, -10));
  for (const char* message : {"TLE file not found", "Sun elevation angle must be > -90",
                              "Constraint angle must be from 0 to 30.", "\a"}) {
    EXPECT_THAT(shown.text(), HasSubstr(message));
  }
  // Three messages hold the screen for 1.5 seconds each; other refusals do not wait.
  EXPECT_EQ(user.paused, 3 * 1500ms);
}

TEST_F(Menus, NoSearchStartsFromAnImpossibleSetting) {
  // Each case starts from this copy, or the bad value of one would still be in force in the next.
  const flare::Settings sound = settings;
  const std::pair<std::string, const char*> cases[] = {{"StartDate=2018/13/1", "StartDate"},
                                                       {"StartDate=2018/2/29", "StartDate"},
                                                       {"StartDate=1956/12/31", "StartDate"},
                                                       {"Lat=-90.1", "Lat"},
                                                       {"Long=1181", "Long"},
                                                       {"Zone=1e30", "Zone"}};
  for (const auto& [line, key] : cases) {
    settings = sound;
    // Batch=Yes would start the search as soon as the file is loaded, so the check has to hold
    // there as well as at F10. AutoDate=No keeps today's date from replacing the bad StartDate.
    writeFile("bad.CFG", "[GLINTREX]\nBatch=Yes\nAutoDate=No\n" + line);
    // Emptied for each case, so that a message from the one before cannot satisfy the checks
    // below.
    shown.bytes.str("");
    // After Escape, n declines to save and y quits.
    user << "Lbad\n" << kF10 << kEscape << "ny";
    EXPECT_EQ(mainMenu(), Choice::kQuit) << line;
    EXPECT_THAT(shown.bytes.str(), HasSubstr(kRed + std::string("Cannot compute")));
    EXPECT_THAT(shown.text(), HasSubstr("(" + std::string(key) + ")"));
  }
}

TEST_F(Menus, TooLongAReportNameIsRefusedWhereverItComesFrom) {
  // 64 characters are the most a report name may have. The loop brings in 65 from a section, from
  // a positional file and from the keyboard, first proving each time that 64 still searches.
  const std::string longest(64, 'n');
  writeFile("section", "[GLINTREX]\nReportFileNameHere=" + longest + "x");
  writeFile("old", "iridium.tle\n0 0 0 1\n2018 1 1 0 1\n0 0 0 0 0\nYFFFF " + longest + "x");
  for (const std::string& keys : {"Lsection\n"s, "Lold\n"s, ""s}) {
    settings.run.ReportFile = longest;
    user << kF10;
    EXPECT_EQ(mainMenu(), Choice::kSearch);
    // The typed name is taken by the output menu, which the second line end leaves; the refusal
    // comes at F10.
    keys.empty() ? user << 'F' << kF2 << longest << "x\n\n" : user << keys;
    user << kF10 << kEscape << "ny";
    EXPECT_EQ(mainMenu(), Choice::kQuit) << keys;
  }
  // The name of 65 characters is still set here, and F1 switches the report off.
  user << 'F' << kF1 << kEnter << kF10;  // Without a report, its name does not matter.
  EXPECT_EQ(mainMenu(), Choice::kSearch);
}

TEST_F(Menus, LoadingABatchConfigurationSearchesAtOnce) {
  writeFile("night.CFG", "[GLINTREX]\nBatch=Yes\n");
  // The empty name loads nothing, and day.CFG does not exist, so the menu stays open until
  // night.CFG starts the search.
  user << "l\nlday\nlnight\n";
  EXPECT_EQ(mainMenu(), Choice::kSearch);
  EXPECT_THAT(shown.text(), HasSubstr("Configuration file \"day.CFG\" not found."));
  EXPECT_EQ(aux.ConfigFile, "night.CFG");
  EXPECT_GT(settings.run.StartYear, 2000);  // Today's date has been loaded.
}

TEST_F(Menus, SavingAsksBeforeItOverwritesAnotherFile) {
  writeFile("taken", "precious");
  // Answering no leaves "taken" untouched and asks for a name again. The empty answer then saves
  // to GLINTREX.CFG, which is why the next round offers that name with the overwrite warning
  // instead of New.
  user << kEscape << "ytaken\nno\n"
       << "\n\n"
       << "n" << kEscape << "\nfree\n"
       << "n" << kEscape << "ñY";
  EXPECT_EQ(mainMenu(), Choice::kQuit);
  EXPECT_THAT(shown.text(), HasSubstr("Enter filename [GLINTREX.CFG-New]: "));
  EXPECT_THAT(shown.text(), HasSubstr("Enter filename [GLINTREX.CFG-Warning: will overwrite]: "));
  EXPECT_EQ(readFile("taken"), "precious");
  EXPECT_THAT(readFile("free"), HasSubstr("[GLINTREX]"));

  // Both files were written from the same settings, so equal contents prove that "yes" replaced
  // the old text.
  user << kEscape << "ytaken\nyes\ny";
  mainMenu();
  EXPECT_EQ(readFile("taken"), readFile("free"));
}

TEST_F(Menus, TimesAreTypedInManyWays) {
  // A dot parts hours from minutes and is no decimal point: 21.30 is half past nine. Four digits
  // are read as hours and minutes, so 0930 is 9:30, while 930 is refused below.
  const std::pair<const char*, const char*> cases[] = {
      {"21.30", "21:30:00"}, {"7:5:3", " 7:05:03"},   {"9", " 9:00:00"},
      {"0930", " 9:30:00"},  {"2145", "21:45:00"},    {"21 45", "21:45:00"},
      {"21h45", "21:45:00"}, {"23:59:59", "23:59:59"}};
  for (const auto& [typed, meant] : cases) {
    // The first line end finishes the time and the second leaves the menu.
    user << kF2 << typed << "\n\n";
    TIMEMENU(settings.run, screen);
    EXPECT_EQ(startTimeText(settings.run), meant) << typed;
  }
  // Each of these is refused and asked for again until the empty line keeps the time set by the
  // last case above, 23:59:59.
  user << kF2 << "24:00\n12:60\n1:2:60\n930\n:30\n-1\nnoon\n\n" << kEnter;
  TIMEMENU(settings.run, screen);
  EXPECT_EQ(startTimeText(settings.run), "23:59:59");
}

TEST_F(Menus, DatesAreCheckedAndStepped) {
  // The answers before 2/29 are refused. A date without a year takes the present one, 2000, so 29
  // February is valid there though not in 1999. F4 steps a day forward and F5 back: 1 March, 2
  // March, 1 March.
  user << kF1 << "1995/12/31\n5\n/5\n13/1\n1999/2/29\n2/29\n"
       << kF4 << kF4 << kF5 << kF3 << kF6 << kEnter;
  TIMEMENU(settings.run, screen);
  EXPECT_EQ(settings.run.startDate(), (astro::Date{2000, 3, 1}));
  EXPECT_FALSE(settings.run.LocalStart || settings.run.AutoDate);
  EXPECT_THAT(shown.text(), HasSubstr("Day or month out of range."));
  EXPECT_THAT(shown.text(), HasSubstr("There are only 28 days in that month."));
  EXPECT_EQ(user.paused, 2 * 1500ms);

  // Stepping from an impossible month must do no harm, and a full date typed afterwards puts it
  // right.
  settings.run.StartMonth = 13;
  user << kF4 << kF5 << kF1 << "2018/1/21\n" << kEnter;
  TIMEMENU(settings.run, screen);
  EXPECT_EQ(settings.run.startDate(), (astro::Date{2018, 1, 21}));
}

TEST_F(Menus, TheSiteIsTypedWithinItsLimits) {
  flare::SiteBlock& site = settings.site;
  site.Units = flare::UnitSystem::kEnglish;
  // The limits themselves are accepted: -90 passes where 90.001 does not, and so does 180. With
  // English units the altitude is typed in feet but stored in metres, 100 ft as 30.48.
  user << kF3 << "90.001\n-90\n"
       << kF4 << "west\n180\n"
       << kF5 << "100\n"
       << kF6 << "24\n5.5\n"
       << kF2 << "\n"
       << kF8 << kEnter;
  LOCATION(site, screen);
  EXPECT_EQ(std::tie(site.Lat, site.Long, site.Zone), std::tuple(-90, 180, 5.5));
  EXPECT_NEAR(site.Alt, 30.48, 1e-5);
  for (const char* text : {"Site altitude:   100.0 ft", "hour:  +5.5",
                           "Zone must be from -23.5 to 23.5", "City file plomat.cty not found."}) {
    EXPECT_THAT(shown.text(), HasSubstr(text));
  }
}

TEST_F(Menus, OnlyASoundAndAcceptedCityChangesTheSite) {
  // A line holds a quoted name, then longitude, latitude and altitude, parted by commas or blanks.
  // The first three lines lack the quotes, a readable altitude or a possible latitude, so they are
  // never offered.
  writeFile("plomat.cty",
            "York 1,2,3\n\"York, unreadable\",1,2,high\n\"York, off the map\",1,91,3\n"
            "\"Leeds\",1,2,3\n\"New York\",-74,40.7,10\n\"York, England\", -1.08 53.96 17.\n");
  flare::SiteBlock& site = settings.site;
  // The search ignores case and matches inside a name, so "york" finds New York first and then
  // York, England. Declining both leaves the typed name and the old longitude.
  user << kF2 << "york\n" << kF7 << "n\nn\n" << kEnter;
  LOCATION(site, screen);
  EXPECT_THAT(shown.text(), HasSubstr("Site name not found in plomat.cty."));
  EXPECT_EQ(std::tie(site.SiteName, site.Long), std::tuple("york", 0));

  // An empty answer accepts the city offered, here the second.
  user << kF7 << "n\n\n" << kEnter;
  LOCATION(site, screen);
  EXPECT_EQ(std::tie(site.SiteName, site.Long, site.Lat, site.Alt),
            std::tuple("York, England", -1.08, 53.96, 17));
}

TEST_F(Menus, AnAddedCityIsALineOfItsOwnWithinEightyColumns) {
  // The last line has no line end, so one must be written before the new city or the two would run
  // together.
  writeFile("plomat.cty", "\"Leeds\",1,2,3");
  settings.site = {
      .Lat = -33.5, .Long = 151.25, .Alt = 40.4, .SiteName = std::string(39, 'x') + "é and more"};
  user << kF8 << kEnter;
  LOCATION(settings.site, screen);
  EXPECT_EQ(readFile("plomat.cty"), "\"Leeds\",1,2,3\r\n\"" + std::string(39, 'x') +
                                        "\", 151.250000,-33.500000,         40.\r\n");
}

TEST_F(Menus, TheOutputMenuFollowsTheName) {
  // The warning in the menu appears because the fixture has created iridium.tle, and it is shown
  // even with the report switched off.
  user << kF1 << kF3 << kF2 << "\n" << kF2 << "iridium.tle\n" << kEnter;
  OUTPUTMENU(settings.run, settings.options, screen);
  EXPECT_THAT(shown.text(),
              HasSubstr("         F1  Create output file: No\n"
                        "         F2  Output filename: iridium.tle [Warning: will overwrite]\n"
                        "         F3  File output mode: Brief\n"));
}

}  // namespace
}  // namespace flareapp
