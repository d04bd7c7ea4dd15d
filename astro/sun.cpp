/*
 * Computes the Sun's apparent position from mean elements that are polynomials in time. SOLAR
 * solves Kepler's equation, turns the result into a true longitude and distance, and passes them
 * through PERTURB. WHERESUN then changes astronomical units to earth radii before it asks for the
 * apparent position.
 */
#include "astro/sun.h"

#include "astro/angles.h"

namespace astro {

double KEPLER(double meanAnomaly, double eccentricity) {
  constexpr int kMostPasses = 100;  // The Earth's orbit takes six.
  double anomaly = meanAnomaly;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const double previous = anomaly;
    // The sine term is in radians, so RadToDeg brings it to the unit of the anomaly: 90 degrees at
    // eccentricity 0.01675 becomes about 90.96 after one pass.
    anomaly = meanAnomaly + eccentricity * RadToDeg * DSIND(previous);
    if (std::abs(anomaly - previous) < 1e-9) break;
  }
  // If the passes run out, the last estimate is returned with no sign that it had not settled.
  return anomaly;
}

EclipticPlace PERTURB(double t, EclipticPlace place) {
  const double venus = remainder360(22518.7541 * t) + 153.23;
  const double venus2 = remainder360(45037.5082 * t) + 216.57;
  const double jupiter = remainder360(32964.3577 * t) + 312.69;
  const double jupiter2 = remainder360(65928.7155 * t) + 353.4;
  const double moon = remainder360(445267.1142 * t) + 350.74 - 0.00144 * t * t;
  // This angle gains only 20.2 degrees a century, so unlike the fast ones it is not reduced.
  const double longPeriod = 231.19 + 20.2 * t;
  place.lambda += 0.00134 * DCOSD(venus) + 0.00154 * DCOSD(venus2) + 0.002 * DCOSD(jupiter) +
                  0.00179 * DSIND(moon) + 0.00178 * DSIND(longPeriod);
  place.distance += 0.00000543 * DSIND(venus) + 0.00001575 * DSIND(venus2) +
                    0.00001627 * DSIND(jupiter) + 0.00003076 * DCOSD(moon) +
                    0.00000927 * DSIND(jupiter2);
  return place;
}

EclipticPlace SOLAR(const EphemerisTime& time) {
  // The names bind by position and must follow the order of the fields in EphemerisTime.
  const auto [days, t, t2, t3] = time;
  const double meanLongitude =
      FMOD360(remainder360(0.9856473354 * days) + 279.69668 + 0.0003025 * t2);
  const double meanAnomaly =
      FMOD360(remainder360(0.9856002669 * days) + 358.47583 - 0.00015 * t2 - 0.0000033 * t3);
  const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;

  const double eccentricAnomaly = KEPLER(meanAnomaly, e);
  const double tanHalf = std::sqrt((1 + e) / (1 - e)) * std::tan(eccentricAnomaly / 2 * DegToRad);
  // Past 180 degrees the half-angle tangent is negative: an eccentric anomaly of 270 gives about
  // -90.96 here, which FMOD360 has to bring back into the turn of meanAnomaly before the two are
  // subtracted.
  const double trueAnomaly = FMOD360(2 * std::atan(tanHalf) * RadToDeg);
  return PERTURB(t, {.lambda = meanLongitude + trueAnomaly - meanAnomaly,
                     .distance = 1.0000002 * (1 - e * DCOSD(eccentricAnomaly))});
}

SunPlace WHERESUN(const Instant& instant) {
  constexpr double kEarthRadiiPerAu = 23454.79095;
  EclipticPlace place = SOLAR(instant.time);
  place.distance *= kEarthRadiiPerAu;
  const SunLongitudeTrig longitude = {DSIND(place.lambda), DCOSD(place.lambda)};
  return {apparentPosition(place, instant, longitude), longitude};
}

}  // namespace astro
