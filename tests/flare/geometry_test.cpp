#include <gtest/gtest.h>

#include <numbers>

#include "astro/angles.h"
#include "flare/ground_track.h"
#include "flare/mirror.h"

namespace flare {
namespace {

using astro::DCOSD;
using astro::DSIND;
using astro::LatLon;
using astro::Vec3;

// Over the equator and heading north: X is up, Z ahead and -Y to the left.
constexpr astro::SatState kNorthbound = {{1.12, 0, 0}, {0, 0, 0.07}};

/// The direction `bearing` degrees to the right of ahead and `dip` degrees below the level.
Vec3 direction(double bearing, double dip) {
  return {-DSIND(dip), DCOSD(dip) * DSIND(bearing), DCOSD(dip) * DCOSD(bearing)};
}

Vec3 source(const Vec3& towards) { return kNorthbound.Pos + 23455 * towards; }

astro::TopoRange observer(const Vec3& towards, double km = 1000) {
  const double range = km / astro::EarthRadiusKm;
  return {-range * towards, range};
}

// A panel looks 40 degrees down, so that light from 20 degrees above the level is sent down at 100
// degrees, with the panel seen at 60 degrees from its normal: at half its size.
constexpr double kHalved = 0.752575;  // Magnitudes.

TEST(Mirror, EachPanelSendsThePerfectFlare) {
  const std::pair<double, MirrorPanel> panels[] = {
      {0, MirrorPanel::kFront}, {-120, MirrorPanel::kLeft}, {120, MirrorPanel::kRight}};
  for (const auto& [bearing, panel] : panels) {
    const Reflection found =
        FLARE(kNorthbound, observer(direction(bearing, 100)), source(direction(bearing, -20)), {});
    EXPECT_EQ(found.Panel, panel);
    EXPECT_NEAR(found.MirrorAngle, 0, 1e-5);
    EXPECT_NEAR(found.StdMag, -23.256958 + 15, 1e-5);
    EXPECT_NEAR(found.Mag, -23.256958 + 15 + kHalved, 1e-5);
    EXPECT_NEAR(found.PeakMag, -23.259998 + 15 + kHalved, 1e-5);
  }
}

TEST(Mirror, FadesWithAngleRangeAndMoonlight) {
  const Vec3 light = source(direction(0, -19));
  const Reflection bySun = FLARE(kNorthbound, observer(direction(0, 100), 2000), light, {});
  EXPECT_NEAR(bySun.MirrorAngle, 1, 1e-6);
  EXPECT_NEAR(bySun.StdMag, 7.611951 * std::log10(1.016754) - 17.531585 + 15, 1e-5);
  EXPECT_NEAR(bySun.Mag, bySun.StdMag + 3 * kHalved, 1e-5);

  const Reflection byFullMoon =
      FLARE(kNorthbound, observer(direction(0, 100), 2000), -light, light);
  EXPECT_NEAR(byFullMoon.Mag, bySun.Mag + 14.02, 1e-5);
  EXPECT_NEAR(byFullMoon.PeakMag, bySun.PeakMag + 14.02, 1e-5);
  EXPECT_NEAR(MOONPHASE({60, 0, 0}, {0, 23455, 0}), 2.619, 5e-4);
}

TEST(Mirror, UnlitOrTurnedAway) {
  const Reflection unlit = FLARE(kNorthbound, observer(direction(0, 90)), source({1, 0, 0}), {});
  EXPECT_EQ(unlit.Panel, MirrorPanel::kNone);
  EXPECT_EQ(unlit.MirrorAngle, 360);
  EXPECT_EQ(unlit.Mag, kNoMagnitude);

  const Vec3 light = source(direction(0, -20));
  const Reflection away = FLARE(kNorthbound, observer(direction(180, 30)), light, {});
  EXPECT_EQ(away.Panel, MirrorPanel::kFront);
  EXPECT_EQ(away.Mag, 8);
  EXPECT_EQ(away.PeakMag, kNoMagnitude);
  EXPECT_EQ(FLARE(kNorthbound, observer(direction(180, 30)), -light, light).Mag, kNoMagnitude);
}

TEST(GroundTrack, RaysMeetTheEllipsoidOrMissIt) {
  EXPECT_LT(DISTANCE(INTERSECT({1.12, 0, 0}, {-1, 0, 0}).value(), {1, 0, 0}), 1e-9);
  EXPECT_LT(DISTANCE(INTERSECT({0, 0, 1.12}, {0, 0, -3}).value(), {0, 0, 0.996647108}), 1e-9);
  EXPECT_FALSE(INTERSECT({1.12, 0, 0}, {1, 0, 0}));
  EXPECT_FALSE(INTERSECT({1.12, 0, 0}, {-0.3, 1, 0}));
  EXPECT_FALSE(INTERSECT({1.12, 0, 0}, {0, 0, 0}));
}

TEST(GroundTrack, DistanceAndSideOfTheCentreLine) {
  // A degree is 111.32 km on the equator; at 60 degrees, half of that and 0.25 % less.
  const struct {
    LatLon observer;
    double meridian;
    double km;
  } cases[] = {
      {{0, 10}, 11, 111.32},         {{0, 10}, 9, -111.32},        {{0, 179.5}, -179.5, 111.32},
      {{0, -179.5}, 179.5, -111.32}, {{0, 350}, -11, -111.32},     {{60, -1}, 0, 55.52},
      {{-60, 10}, 9, -55.52},        {{60, 179.5}, -179.5, 55.52}, {{60, 89}, 90, 55.52}};
  for (const auto& [place, meridian, km] : cases) {
    const auto closest = CLOSEST(place, {place.lat - 2, meridian}, {place.lat + 1, meridian});
    EXPECT_NEAR(closest.value().ClosestDist, km, 0.02) << place.lat << ", " << place.lon;
    EXPECT_NEAR(closest->ClosestLon, meridian, 1e-9);
  }
  EXPECT_NEAR(CLOSEST({0, 180}, {-1, 179}, {1, -179}).value().ClosestDist, 0, 1e-3);
  EXPECT_FALSE(CLOSEST({0, 0}, {1, 1}, {1, 2}));
}

}  // namespace
}  // namespace flare
