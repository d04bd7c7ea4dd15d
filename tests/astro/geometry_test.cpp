#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/earth.h"
#include "astro/shadow.h"
#include "astro/site.h"
#include "astro/time_scales.h"

namespace astro {
namespace {

TEST(Angles, AreReducedIntoOneTurn) {
  EXPECT_EQ(FMOD360(-30), 330);
  EXPECT_EQ(FMOD360(720), 0);
  EXPECT_EQ(FMOD2P(-0.5), 6.283185307179586 - 0.5);
  EXPECT_EQ(FMOD2P(7), 7 - 6.283185307179586);
  EXPECT_EQ(arcCosine(1 + 1e-15), 0);
  EXPECT_NEAR(arcSine(-1 - 1e-15) * RadToDeg, -90, 1e-9);
}

TEST(Earth, RadiusAndGroundPoints) {
  EXPECT_NEAR(FINDRHO(0), 1, 1e-12);
  EXPECT_NEAR(FINDRHO(90), 0.996647108, 1e-12);

  // At this UT the sidereal angle of 1900 January 0.5 has come round to a whole turn.
  const double utAngle = 360 * (1 - 0.276919398) / 1.002737908;
  const LatLon east = XYZTOLL({0, 1, 1}, 0, utAngle);
  EXPECT_NEAR(east.lat, 45.1924, 1e-4);
  EXPECT_NEAR(east.lon, 90, 1e-9);
  EXPECT_NEAR(XYZTOLL({-1, -1, 0}, 0, utAngle).lon, -135, 1e-9);
  EXPECT_NEAR(XYZTOLL({0, 0, -1}, 0, utAngle).lat, -90, 1e-9);
}

TEST(Site, RefractionInEveryBand) {
  const Site seaLevel({0, 0}, 0);
  const std::pair<double, double> cases[] = {
      {-2, -1.4358},       {-1, -0.4358},   {0, 0.47402},
      {4.9999999, 5.1611}, {10, 10.08697},  {10.5, 10.583165},
      {30, 30.02742},      {60, 60.009128}, {90, 90}};
  for (const auto& [geometric, apparent] : cases) {
    EXPECT_NEAR(APPARENT_ELEV(seaLevel, geometric), apparent, 1e-6) << geometric;
  }

  const Site dipOfOneDegree({0, 0}, (1 / DCOSD(1) - 1) * EarthRadiusKm * 1000);
  EXPECT_NEAR(APPARENT_ELEV(dipOfOneDegree, 0), 0.3564, 1e-6);
  EXPECT_EQ(APPARENT_ELEV(Site({0, 0}, 30000), 10), 10);
  EXPECT_EQ(Site({31.5, 35.5}, -430).HorizonDip, 0);
}

TEST(Site, AzimuthRunsFromNorthThroughEast) {
  const Site site({45, 0}, 30000);
  const Horizon horizon(site, 90);  // The site's meridian lies along Y.
  const struct {
    Vec3 direction;
    double az, el;
  } cases[] = {{{0, 1, 0}, 180, 45}, {{-1, 0, 0}, 90, 0}, {{1, 0, 0}, 270, 0}};
  for (const auto& [direction, az, el] : cases) {
    const AzEl found = XYZTOAZEL(1e9 * direction, horizon);
    EXPECT_NEAR(found.az, az, 1e-6);
    EXPECT_NEAR(found.el, el, 1e-6);
  }
  const Vec3 zenith = {0, 1e9, 1e9};
  EXPECT_NEAR(XYZTOAZEL(zenith, horizon).el, 90, 1e-5);
}

TEST(Shadow, FromDaylightToTheShadowsAxis) {
  // Half an earth radius behind the limb the penumbra is 15 km to each side. The air lifts a ray by
  // 11 km in winter and is opaque below 15 km, so that shadow ends at -11 km and penumbra at 19 km;
  // in summer, with 6 and 20 km, they end at 0 and 29 km.
  const auto overEquator = [](double km) { return Vec3{-0.5, 1 + km / EarthRadiusKm, 0}; };
  const auto overPole = [](double km) { return Vec3{-0.5, 0, 0.996647 + km / EarthRadiusKm}; };
  const Vec3 sun = {23455, 0, 0};
  const Vec3 northernSun = {23455, 0, 1};
  const Vec3 southernSun = {23455, 0, -1};
  EXPECT_EQ(SUNLIT(sun, kSunRadius, {1.1, 0, 0}), Light::kLit);
  EXPECT_EQ(SUNLIT(sun, kSunRadius, {-2, 0, 0}), Light::kShadow);
  EXPECT_EQ(SUNLIT(sun, kSunRadius, overEquator(-13)), Light::kShadow);
  EXPECT_EQ(SUNLIT(sun, kSunRadius, overEquator(-9)), Light::kPenumbra);
  EXPECT_EQ(SUNLIT(sun, kSunRadius, overEquator(17)), Light::kPenumbra);
  EXPECT_EQ(SUNLIT(sun, kSunRadius, overEquator(21)), Light::kLit);
  EXPECT_EQ(SUNLIT(northernSun, kSunRadius, overPole(-5)), Light::kShadow);
  EXPECT_EQ(SUNLIT(northernSun, kSunRadius, overPole(25)), Light::kPenumbra);
  EXPECT_EQ(SUNLIT(southernSun, kSunRadius, overPole(25)), Light::kLit);

  // The Moon looks as large as the Sun, so from the same direction it casts the same penumbra.
  const Vec3 moon = {60, 1, 0};
  EXPECT_EQ(SUNLIT(moon, kMoonRadius, overEquator(-13)), Light::kShadow);
  EXPECT_EQ(SUNLIT(moon, kMoonRadius, overEquator(-9)), Light::kPenumbra);
}

}  // namespace
}  // namespace astro
