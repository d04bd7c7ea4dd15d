/*
 * Runs whole searches with SATPOS over real and invented orbits and checks the flares recorded,
 * the text on the screen and the way the search ends. The fixture holds the settings, a recording
 * console and a scripted keyboard. A test alters the settings first, then calls search(), which
 * cuts each record into its start, maximum and end lines and leaves the outcome in `end`.
 */
#include "flare/search.h"

#include <gmock/gmock.h>

#include "astro/angles.h"
#include "tests/support/element_sets.h"
#include "tests/support/reference_flares.h"
#include "tests/support/scripted_terminal.h"

namespace flare {
namespace {

using support::numberIn;
using support::realElements;
using support::secondsOfLine;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

/// Flares at 18:31:58 on the 22nd, 34.3 degrees high and sinking in the south.
constexpr int kIridium5 = 24795;

struct Flare {
  ReportLine start;
  ReportLine maximum;
  ReportLine end;
};

/// The week of the reference flares, at their site and with the default limits.
class Search : public testing::Test {
 protected:
  Search() {
    settings.run.setStartDate({2018, 1, 21});
    settings.site = {.Lat = 33.7602, .Long = -118.1295, .Zone = -8};
  }

  std::vector<Flare> search(const astro::MeanElements& elements) {
    std::vector<Flare> flares;
    const auto record = [&](const ReportRecord& lines) {
      // Three lines of 118 characters. The assertion leaves only the lambda, so a record of the
      // wrong length is dropped and the search goes on.
      ASSERT_EQ(lines.size(), 354U);
      flares.push_back({lines.substr(0, 118), lines.substr(118, 118), lines.substr(236)});
    };
    end = SATPOS({{}, elements}, settings, {screen.console, record}, user);
    return flares;
  }

  /// The one flare of satellite `catalogue`.
  Flare onlyFlare(int catalogue) {
    const std::vector<Flare> flares = search(realElements(catalogue));
    EXPECT_EQ(flares.size(), 1U);
    // at() throws when nothing was found, which fails the test instead of reading past the end.
    return flares.at(0);
  }

  void searchFrom(const astro::Date& date, double hour, double hours) {
    settings.run.setStartDate(date);
    settings.run.StartTime = hour;
    settings.run.SearchDur = hours / 24;
  }

  Settings settings;
  support::RecordedConsole screen;
  support::ScriptedTerminal user;
  SearchEnd end = SearchEnd::kCompleted;
};

TEST_F(Search, FindsEachReferenceFlare) {
  const auto rows = support::readCsv("flares.csv");
  ASSERT_EQ(rows.size(), 10U);
  for (const auto& row : rows) {
    const Flare flare = onlyFlare(std::stoi(row.text("catalogue")));
    support::expectFlare(flare.maximum, row);
    // The start may be the maximum itself, but the end has to come later.
    EXPECT_LE(secondsOfLine(flare.start), secondsOfLine(flare.maximum));
    EXPECT_GT(secondsOfLine(flare.end), secondsOfLine(flare.maximum));
  }
}

TEST_F(Search, ShowsThreeLinesOverTheProgressLine) {
  const Flare flare = onlyFlare(kIridium5);
  std::string expected;
  for (const ReportLine& line : {flare.start, flare.maximum, flare.end}) {
    // The CR goes back to the left edge, so the line covers the progress shown there.
    expected += "\r" + screenLine(line, UnitSystem::kMetric) + "\n";
  }
  EXPECT_EQ(screen.text(), expected + "\n");
}

TEST_F(Search, FindsTwoFlaresInOnePass) {
  // Iridium 91 passes in the west: first its front panel sweeps by, then its right one.
  searchFrom({2018, 1, 21}, 17, 0.5);
  settings.options.MaxMirror = 30;
  settings.options.DayMagLim = 19;
  const std::vector<Flare> flares = search(realElements(27372));
  ASSERT_EQ(flares.size(), 2U);
  EXPECT_EQ(field::kPanel.of(flares[0].maximum) + field::kPanel.of(flares[1].maximum), "FR");
  EXPECT_LT(secondsOfLine(flares[0].end), secondsOfLine(flares[1].start));
}

TEST_F(Search, AFlareEndsWhereTheSatelliteSets) {
  // It sinks a fifth of a degree a second, so 33.8 degrees comes some 2.5 s after the maximum.
  settings.run.MinElev = 33.8f;
  const Flare flare = onlyFlare(kIridium5);
  EXPECT_NEAR(secondsOfLine(flare.end) - secondsOfLine(flare.maximum), 2.5, 1);
  // Still bright at its end, so the minimum elevation and not faintness has cut it off.
  EXPECT_LT(numberIn(flare.end, field::kMagnitude), -2);
}

TEST_F(Search, AFlareEndsWhereTheSatelliteEntersTheShadow) {
  settings.site.Lat = 20;
  settings.site.Long = -118;
  searchFrom({2018, 1, 25}, 4, 1);
  const Flare flare = onlyFlare(25275);
  // Neither limit is near, so only the shadow can have ended it.
  EXPECT_EQ(field::kIllumination.of(flare.end), "Pnb");
  EXPECT_LT(numberIn(flare.end, field::kMirrorAngle), 3);
  EXPECT_LT(numberIn(flare.end, field::kMagnitude), 1);
  EXPECT_GT(numberIn(flare.end, field::kElevation), 30);
}

TEST_F(Search, AFlareRunsThroughMidnight) {
  // The maximum is at 2:31:58 UT, so a zone of minus 2:31:57 leaves one second.
  settings.site.Zone = -(2 + 31 / 60.0f + 57 / 3600.0f);  // Puts the maximum at 0:00:01.
  const Flare flare = onlyFlare(kIridium5);
  EXPECT_EQ(flare.start.substr(4, 16) + field::kWeekday.of(flare.start), "2018- 1-22 23:596");
  EXPECT_EQ(flare.maximum.substr(4, 16) + field::kWeekday.of(flare.maximum), "2018- 1-23  0:000");
  // The day of the month counts in secondsOfLine, so differences across this midnight stay right.
  EXPECT_NEAR(secondsOfLine(flare.maximum), 23 * 86400 + 1, 0.5);
}

TEST_F(Search, UniversalTimeIgnoresTheZone) {
  settings.run.LocalStart = false;
  EXPECT_THAT(onlyFlare(kIridium5).maximum, HasSubstr("2018- 1-23  2:31:5"));
}

TEST_F(Search, ThePassUnderWayAtTheStartIsFollowedFromThere) {
  // Three seconds before the maximum, when the reflection is already within the limits.
  searchFrom({2018, 1, 22}, 18 + 31 / 60.0 + 55 / 3600.0, 1);
  EXPECT_EQ(field::kTime.of(onlyFlare(kIridium5).start), "18:31:55.0");
}

TEST_F(Search, TheMoonFlaresOnlyInTheEarthsShadow) {
  settings.run.Source = LightSource::kMoon;
  settings.options.NightMagLim = 19;
  // The satellite is still in sunlight at this hour, so even a magnitude limit of 19 lets no
  // moonlit flare in.
  searchFrom({2018, 1, 22}, 18, 1);
  EXPECT_THAT(search(realElements(kIridium5)), IsEmpty());

  // Iridium 80, a day after full Moon: 14 magnitudes and a little more fainter than by the Sun.
  searchFrom({2018, 2, 1}, 21, 1);
  const Flare flare = onlyFlare(25469);
  EXPECT_EQ(field::kIllumination.of(flare.maximum), "Lun");
  EXPECT_LT(numberIn(flare.maximum, field::kSunElevation), -40);
  // About -8.2 is the best that sunlight gives; full moonlight costs 14.02 magnitudes, and a day
  // past full about 0.5 more, which makes 6.32.
  EXPECT_NEAR(numberIn(flare.maximum, field::kStandardMagnitude), -8.2 + 14.02 + 0.5, 0.3);
}

TEST_F(Search, TheEarthHidesTheMoonToo) {
  // At 22:39 a panel of Iridium 38 is turned just right, but the Moon will not rise for hours.
  settings.site = {.Lat = 52.2, .Long = 5.1, .Zone = 1};
  settings.run.Source = LightSource::kMoon;
  settings.options.NightMagLim = 13;
  searchFrom({2018, 2, 7}, 22, 1);
  EXPECT_THAT(search(realElements(25043)), IsEmpty());
}

TEST_F(Search, TheCentreLineMayLieAcrossTheDateLine) {
  settings.site = {.Lat = -16.8, .Long = 179.95, .Zone = 12};
  searchFrom({2018, 1, 27}, 4, 1);
  const Flare flare = onlyFlare(27372);
  EXPECT_EQ(field::kTime.of(flare.maximum), " 4:37:25.0");
  EXPECT_NEAR(numberIn(flare.maximum, field::kDistance), 60, 0.5);
  EXPECT_EQ(field::kSide.of(flare.maximum), "E");
}

TEST_F(Search, SpacePausesAndEscapeStops) {
  // The x at poll 3 does nothing, and the space at 5 pauses until the queued x. The space at 7
  // pauses again, and the queued escape then ends the search, so there is no eighth poll.
  user.atPoll = {{3, 'x'}, {5, ' '}, {7, ' '}};
  user << "x" << platform::kEscape;
  EXPECT_THAT(search(realElements(kIridium5)), IsEmpty());
  EXPECT_EQ(end, SearchEnd::kTerminated);
  EXPECT_EQ(user.polls, 7);
  EXPECT_THAT(screen.text(), EndsWith("\n              Display paused ... Hit any key to continue"
                                      "\n\n<Search terminated by user>\n"));
}

TEST_F(Search, AFallenSatelliteIsReported) {
  EXPECT_THAT(search(realElements(24794)), IsEmpty());
  EXPECT_EQ(end, SearchEnd::kOrbitFailed);
  EXPECT_EQ(screen.text(),
            "\nError in SGP4 propagating this satellite.  Check eccentricity,"
            "\nmean motion and epoch -- satellite may have decayed.\n");
}

TEST_F(Search, EndsWhateverTheOrbit) {
  constexpr long kTooManySteps = 200000;
  // Among these are a turn that takes 2500 days, one that keeps pace with the Earth, and 17.5
  // turns a day, too quick to stay above the ground.
  const struct {
    double eccentricity, inclination, revolutionsPerDay;
    SearchEnd end;
  } orbits[] = {{0, 86.4, 14.3, SearchEnd::kCompleted},     {0.001, 0, 14.3, SearchEnd::kCompleted},
                {0.001, 180, 14.3, SearchEnd::kCompleted},  {0.7, 63.4, 2, SearchEnd::kCompleted},
                {0.999, 50, 0.0004, SearchEnd::kCompleted}, {0, 0, 1.0027, SearchEnd::kCompleted},
                {0.001, 50, 17.5, SearchEnd::kOrbitFailed}};
  for (const auto& orbit : orbits) {
    for (int node = 0; node < 360; node += 45) {
      astro::MeanElements elements = realElements(kIridium5);
      elements.Ecc0 = orbit.eccentricity;
      elements.Incl0 = orbit.inclination * astro::DegToRad;
      // Revolutions a day become radians a minute: 360 degrees over 1440 minutes is a quarter of a
      // degree a minute.
      elements.MeanMotion0 = orbit.revolutionsPerDay / 4 * astro::DegToRad;
      elements.Node0 = node * astro::DegToRad;
      // Polls are counted over all the searches, so the limit starts from the count so far. A
      // search that runs on gets the escape key and ends as kTerminated, which fails the test
      // instead of hanging it.
      user.atPoll = {{user.polls + kTooManySteps, platform::kEscape}};
      search(elements);
      EXPECT_EQ(end, orbit.end) << orbit.eccentricity << ' ' << orbit.inclination << ' ' << node;
    }
  }
}

}  // namespace
}  // namespace flare
