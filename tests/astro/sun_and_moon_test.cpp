/*
 * Compares the solar, lunar and nutation theories with known values for one date, and then the
 * finished directions to Sun and Moon with a reference table.
 */
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/sun.h"
#include "tests/support/files.h"

namespace astro {
namespace {

constexpr EphemerisTime kOneCentury = {36525, 1, 1, 1};

TEST(SunAndMoon, TheoriesGiveTheirKnownValues) {
  const EclipticPlace sun = SOLAR(kOneCentury);
  EXPECT_NEAR(sun.lambda, 280.37727, 5e-6);
  EXPECT_NEAR(sun.distance, 0.983318, 5e-7);

  const EclipticPlace moon = MOON(kOneCentury);
  EXPECT_NEAR(moon.lambda, 223.3177, 5e-5);
  EXPECT_NEAR(moon.beta, 5.1713, 5e-5);
  EXPECT_NEAR(moon.distance, 63.095, 5e-4);

  const NutationAngles nutation = NUTATION(2451545);
  // Radians become seconds of arc here.
  EXPECT_NEAR(nutation.NutLong * RadToDeg * 3600, -13.957, 5e-4);
  EXPECT_NEAR(nutation.NutObliq * RadToDeg * 3600, -5.764, 5e-4);
}

TEST(SunAndMoon, ApparentPlacesAgreeWithTheReference) {
  const auto rows = support::readCsv("sun-moon.csv");
  ASSERT_EQ(rows.size(), 8U);
  for (const auto& row : rows) {
    const Instant instant(row.number("jd_ut"));
    const SunPlace sun = WHERESUN(instant);
    const bool isSun = row.text("body") == "Sun";
    // The Moon's place needs the Sun's longitude, so the Sun is worked out for the Moon's rows
    // too.
    const Vec3 found = UNITVECTOR(isSun ? sun.SunVector : WHEREMOON(instant, sun.longitude));
    const Vec3 expected =
        RADECTOXYZ({row.number("ra_deg") * DegToRad, row.number("dec_deg") * DegToRad}, 1);
    // The chord between two unit vectors is, for angles this small, the angle in radians, and it
    // has no jump where right ascension passes 360 degrees.
    EXPECT_LT(DISTANCE(found, expected) * RadToDeg, isSun ? 0.002 : 0.01)
        << row.text("body") << " at " << row.text("jd_ut");
  }
}

}  // namespace
}  // namespace astro
