/*
 * Holds propagated positions and velocities to a table of reference states, then tries orbits at
 * the edge of what can be followed: circular, equatorial, retrograde, malformed and decayed ones.
 * Several tests take one real satellite's elements and change a single one, so a failure points at
 * that element.
 */
#include "astro/sgp4.h"

#include <gtest/gtest.h>

#include "astro/earth.h"
#include "tests/support/element_sets.h"

namespace astro {
namespace {

using support::realElements;

constexpr int kIridium7 = 24793;

TEST(Sgp4, AgreesWithTheReferenceStates) {
  const auto rows = support::readCsv("states.csv");
  ASSERT_EQ(rows.size(), 12U);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text("catalogue") + " at " + row.text("minutes_since_epoch"));
    const SGP4 orbit(realElements(std::stoi(row.text("catalogue"))));
    const auto [code, state] = orbit.propagate(row.number("minutes_since_epoch"));
    ASSERT_EQ(code, Sgp4Code::kOk);
    const Vec3 position = {row.number("x_km"), row.number("y_km"), row.number("z_km")};
    const Vec3 velocity = {row.number("vx_km_s"), row.number("vy_km_s"), row.number("vz_km_s")};
    EXPECT_LT(DISTANCE(EarthRadiusKm * state.Pos, position), 0.1);
    // Velocities come in earth radii a minute, hence the division by 60; the bound is 10 cm a
    // second.
    EXPECT_LT(DISTANCE(EarthRadiusKm / 60 * state.Vel, velocity), 0.0001);
  }
}

TEST(Sgp4, SingularOrbitsLieNextToTheirNeighbours) {
  const auto kilometresApart = [](double MeanElements::*element, double singular, double near) {
    MeanElements elements = realElements(kIridium7);
    elements.*element = singular;
    // Has to be worked out before the same elements are given their nearby value.
    const Propagation at = SGP4(elements).propagate(1440);
    elements.*element = near;
    EXPECT_EQ(at.code, Sgp4Code::kOk);
    return DISTANCE(at.state.Pos, SGP4(elements).propagate(1440).state.Pos) * EarthRadiusKm;
  };
  EXPECT_LT(kilometresApart(&MeanElements::Ecc0, 0, 1e-6), 0.1);
  EXPECT_LT(kilometresApart(&MeanElements::Incl0, 0, 1e-6), 0.1);
}

TEST(Sgp4, AnInclinationOf180DegreesRunsWestwardsOverTheEquator) {
  MeanElements elements = realElements(kIridium7);
  elements.Incl0 = std::numbers::pi;
  const auto [code, state] = SGP4(elements).propagate(1440);
  EXPECT_EQ(code, Sgp4Code::kOk);
  EXPECT_NEAR(state.Pos.Z, 0, 1e-9);
  EXPECT_NEAR((length(state.Pos) - 1) * EarthRadiusKm, 780, 15);
  // A negative Z of position cross velocity means motion from east to west.
  EXPECT_LT(CROSSPRODUCT(state.Pos, state.Vel).Z, 0);
}

TEST(Sgp4, SaysWhyAnOrbitCannotBeFollowed) {
  // Each row spoils one element. 0.08 radians a minute is a turn in 78.5 minutes, while an orbit
  // that just skims the ground needs about 84.
  const struct {
    double MeanElements::*element;
    double value;
    double minutes;
    Sgp4Code code;
  } cases[] = {
      {&MeanElements::Ecc0, 1, 0, Sgp4Code::kBadElements},
      {&MeanElements::Ecc0, -0.1, 0, Sgp4Code::kBadElements},
      {&MeanElements::MeanMotion0, 0, 0, Sgp4Code::kBadElements},
      {&MeanElements::MeanMotion0, 0.08, 0, Sgp4Code::kDecayed},  // Too quick to clear the ground.
      {&MeanElements::MeanAnomaly0, NAN, 0,
       Sgp4Code::kDecayed},  // Kepler's equation never settles.
      {&MeanElements::Node0, INFINITY, 0, Sgp4Code::kDecayed},
      {&MeanElements::Bstar, 1e3, 1e9, Sgp4Code::kDragOverflow},
  };
  for (const auto& [element, value, minutes, code] : cases) {
    MeanElements elements = realElements(kIridium7);
    elements.*element = value;
    EXPECT_EQ(SGP4(elements).propagate(minutes).code, code) << value;
  }
}

TEST(Sgp4, APerigeeBelowTheGroundIsADecay) {
  // The semi-major axis is 1.089 earth radii, and so the perigee is at 0.98.
  const SGP4 orbit({.Ecc0 = 0.1, .MeanMotion0 = 15 * 2 * std::numbers::pi / 1440});
  EXPECT_EQ(orbit.propagate(0).code, Sgp4Code::kDecayed);
  // Fifteen revolutions a day take 96 minutes each, so 48 minutes is half a turn after perigee, at
  // 1.089 * 1.1 = 1.2 earth radii.
  EXPECT_EQ(orbit.propagate(48).code, Sgp4Code::kOk);  // At apogee.
}

TEST(Sgp4, ASatelliteThatHasComeDownStaysDown) {
  const SGP4 iridium6(realElements(24794));
  EXPECT_EQ(iridium6.propagate(0).code, Sgp4Code::kOk);
  // The epoch itself is still good; from the first day on, no later date may bring the satellite
  // back.
  for (int days = 1; days <= 400; ++days) {
    EXPECT_EQ(iridium6.propagate(days * 1440).code, Sgp4Code::kDecayed) << days;
  }
}

}  // namespace
}  // namespace astro
