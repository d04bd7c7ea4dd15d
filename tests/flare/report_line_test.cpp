/*
 * Compares report lines, column by column, with the expected text. MAKELINE builds the full line
 * from one step of a pass, and screenLine shortens that finished text for the display.
 */
#include "flare/report_line.h"

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/apparent_place.h"

namespace flare {
namespace {

constexpr UnitSystem kMetric = UnitSystem::kMetric;
constexpr UnitSystem kEnglish = UnitSystem::kEnglish;
const SatelliteLabel kLabel = {" 8 ", 'T', 24792};

astro::TopoRange way(double ra, double dec, double km) {
  const double range = km / astro::EarthRadiusKm;
  return {astro::RADECTOXYZ({ra * astro::DegToRad, dec * astro::DegToRad}, range), range};
}

OutputRecord flareStep() {
  return {.clock = {.date = {2000, 1, 1}, .Jd0 = 2451544.5, .Seconds = 5 * 3600 + 65.04},
          .way = way(76.25, -5.27, 1234.56),
          .Az = 7.4,
          .El = 8.5,
          .ascending = true,
          .light = LightStatus::kPenumbra,
          .SunAz = 95.5,
          .SunEl = -12.34,
          .reflection = {MirrorPanel::kLeft, 0.456, -7.26, -7.91, -8.04},
          .ground = {{33.12346, -118.98764}}};
}

TEST(ReportLine, EveryColumn) {
  OutputRecord step = flareStep();
  const ReportLine line = MAKELINE(kLabel, step, kMetric);
  // The elevation of 8.5 rounds up to 09, the magnitudes -7.26, -7.91 and -8.04 appear in the
  // order first, third, second, and the 4 at the end stands for Saturday.
  EXPECT_EQ(line,
            " 8 T2000- 1- 1  5:01:05.0 007 09  5h05  -5.3 1234.6 A Pnb  96 -12.3 L  0.46 -7.3 -8.0 "
            "-7.9  33.1235 -118.9876        4");
  // Cut from the finished text, so 1234.6 km becomes 1234 and is not rounded up.
  EXPECT_EQ(screenLine(line, kMetric),
            " 8 T00- 1- 1  5:01:05.0 007 09 1234 A Pnb -12.3 L  0.46 -7.3  33.1235 -118.9876");
}

TEST(ReportLine, ValuesAtTheirLimitsAndValuesThatAreMissing) {
  OutputRecord step = flareStep();
  // Rounds to 24:00:00.0 and stays on its date instead of moving to the next day.
  step.clock.Seconds = 86399.97;
  step.way = way(359.9, 0, 1609.344);
  // The same value shows as 000 for the satellite but as 360 for the Sun.
  step.Az = step.SunAz = 359.6;
  step.ascending = false;
  step.light = LightStatus::kMoonlit;
  step.reflection = {};
  step.ground.reset();
  EXPECT_EQ(MAKELINE(kLabel, step, kEnglish),
            " 8 T2000- 1- 1 24:00:00.0 000 09 24h00   0.0 1000.0 D Lun 360 -12.3 - ***** ---- ---- "
            "---- Does not intersect        4");
}

TEST(ReportLine, TheWayToTheCentreLine) {
  const struct {
    double km;
    UnitSystem units;
    const char* inLine;
    const char* onScreen;
  } cases[] = {{12.34, kMetric, "  12.3 E", "  12.3 km East"},
               {-150.6, kMetric, "   151 W", "   151 km West"},
               {99.96, kMetric, "   100 E", "   100 km East"},
               {0, kMetric, "   0.0 E", "   0.0 km East"},
               {-150.6, kEnglish, "  93.6 W", "  93.6 mi West"},
               {1e4, kMetric, "  **** E", "  **** km East"}};
  for (const auto& [km, units, inLine, onScreen] : cases) {
    const ReportLine line = MAKELINE(kLabel, flareStep(), units, {{.ClosestDist = km}});
    // Distance and side take the eight characters before the weekday digit. 99.96 would round to
    // 100.0, so it drops its decimal; 10000 does not fit the four places and gives asterisks.
    EXPECT_EQ(line.substr(109, 8), inLine);
    EXPECT_EQ(screenLine(line, units).substr(60), onScreen);
  }
}

}  // namespace
}  // namespace flare
