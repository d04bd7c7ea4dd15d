#include "passpred/run_state.h"

#include <cmath>

#include "passpred/day_number.h"
#include "passpred/sun.h"
#include "tests/passpred/fixtures.h"

namespace passpred {
namespace {

constexpr int kJune2000 = 51695;

SunOfDay sunAt(float mjd, double latitude, double westLongitude) {
  return sunpos(mjd, static_cast<float>(latitude * kDegree),
                static_cast<float>(westLongitude * kDegree));
}

RunControl longBeach() {
  RunControl run;
  run.Parameters = {.Latitude = 33.7602f, .Longitude = 118.1295f, .HeightFt = 16};
  return run;
}

TEST(Sun, GivesItsPlaceAndTheNightThatFollows) {
  const SunOfDay west = sunAt(51709.5f, 33.58, 118.13);
  EXPECT_NEAR(west.Place.Ra, 1.4513, 1e-4);
  EXPECT_NEAR(std::atan2(west.Place.SinDec, west.Place.CosDec) / kDegree, 23.29, 0.005);
  EXPECT_NEAR(west.EveningHour, 3.94, 0.005);
  EXPECT_NEAR(west.MorningHour, 11.82, 0.005);
  const SunOfDay east = sunAt(51709.5f, 52, -13.4);
  EXPECT_NEAR(east.EveningHour, -2.95, 0.005);
  EXPECT_NEAR(east.MorningHour, 1.17, 0.005);
}

TEST(Sun, PolarNightsLastAllDayOrNotAtAll) {
  const SunOfDay winter = sunAt(51899.5f, 80, 0);
  EXPECT_NEAR(winter.MorningHour - winter.EveningHour, 24, 1e-5);
  const SunOfDay summer = sunAt(51709.5f, 70, 0);
  EXPECT_EQ(summer.MorningHour, summer.EveningHour);
}

// The Sun moves 0.9 to 1.11 degrees a day in right ascension and at most 0.4 in declination. On the
// equator it is 10 degrees down about 40 minutes after 18 h, give or take the equation of time;
// in the Arctic, at any time from noon to midnight.
TEST(Sun, MovesSmoothlyAndSetsOnTheRightDateInAllYearsServed) {
  for (int mjd = *cnvtym(kFirstYear, 1); mjd <= *cnvtym(kLastYear, 12) + 31; ++mjd) {
    const SunOfDay sun = sunAt(static_cast<float>(mjd) - 0.5f, 0, 0);
    ASSERT_NEAR(sun.Rate.Ra / kDegree, 1, 0.12) << mjd;
    ASSERT_NEAR(sun.Rate.SinDec / kDegree, 0, 0.41) << mjd;
    ASSERT_NEAR(sun.EveningHour, 18.7 - 24, 0.5) << mjd;
    ASSERT_NEAR(sunAt(static_cast<float>(mjd) - 0.5f, 80, 0).EveningHour, 18 - 24, 6.3) << mjd;
  }
}

TEST(RunState, HoldsTheSiteThePrecessionAndTheTwilightWindow) {
  const RunState state = runStateOn(longBeach(), kJune2000, 15);
  EXPECT_NEAR(state.Observer.Latitude, 0.58611, 1e-5);
  EXPECT_NEAR(state.Observer.Radius, 3959.24, 0.005);
  EXPECT_NEAR(timeBaseOf(state, {}).RotationTerm, 825.43, 0.005);
  EXPECT_NEAR(state.PrecRaHours, 0.043036, 1e-6);
  EXPECT_NEAR(state.PrecDecHours, 0.018712, 1e-6);
  EXPECT_EQ(state.SunReference, 14.5f);
  EXPECT_NEAR(state.WindowStart, 15.16403, 1e-5);
  EXPECT_NEAR(state.WindowEnd, 15.49264, 1e-5);
}

TEST(RunState, TheNightBeginsOnTheEveningOfTheObserversOwnDate) {
  // Tonga, Tonga by way of the east, the outer Aleutians, and a clock just 18 hours ahead.
  const struct {
    float longitude, zone, daysAfterDuskOf14th;
  } cases[] = {{175.2f, 13, 0}, {-184.8f, 13, 0}, {-173.2f, -10, 0}, {90, 12, 0.75f}};
  for (const auto& [longitude, zone, days] : cases) {
    RunControl run;
    run.Parameters.Longitude = longitude;
    run.Zone.ZoneOffset = zone;
    // On the equator dusk ends at 18:44 solar time, and these zones are up to 2.5 hours off that.
    EXPECT_NEAR(runStateOn(run, kJune2000, 15).WindowStart + zone / 24, 14.78 + days, 0.11)
        << longitude;
    run.Label.WindowFlag = 'A';
    EXPECT_EQ(runStateOn(run, kJune2000, 15).WindowStart, 15);
  }
}

TEST(RunState, HoursAreOffsetsFromTwilightOrUt) {
  RunControl run = longBeach();
  run.Parameters.StartHour = -6;
  run.Parameters.EndHour = 12;
  const RunState offsets = runStateOn(run, kJune2000, 15);
  EXPECT_NEAR(offsets.WindowStart, 15.16403 - 0.25, 1e-5);
  EXPECT_NEAR(offsets.WindowEnd, 15.49264 + 0.5, 1e-5);
  run.Label.WindowFlag = 'A';
  const RunState absolute = runStateOn(run, kJune2000, 15);
  EXPECT_EQ(absolute.SunReference, 15);
  EXPECT_EQ(absolute.WindowStart, 14.75f);
  EXPECT_EQ(absolute.WindowEnd, 15.5f);
}

}  // namespace
}  // namespace passpred
