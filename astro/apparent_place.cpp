/*
 * Turns a place on the ecliptic into an equatorial vector. apparentPosition runs the whole path: a
 * rotation by the obliquity, then aberration, then nutation. Right ascension and declination pass
 * from step to step in radians, and the distance comes in at the end.
 */
#include "astro/apparent_place.h"

#include "astro/angles.h"

namespace astro {

using std::cos;
using std::sin;

RaDec ECLTOEQ(const EclipticPlace& place, const ObliquityTrig& obliquity) {
  const auto [sinObliq, cosObliq] = obliquity;
  const double lambda = place.lambda * DegToRad;
  const double beta = place.beta * DegToRad;
  // Both arguments are negated, which turns the angle by half a turn; kHalfTurn turns it back and
  // moves the range from -pi..pi to 0..2 pi. Longitude 90 at latitude 0 gives about -pi/2 + pi =
  // pi/2.
  return {std::atan2(std::tan(beta) * sinObliq - sin(lambda) * cosObliq, -cos(lambda)) + kHalfTurn,
          arcSine(sin(beta) * cosObliq + cos(beta) * sinObliq * sin(lambda))};
}

RaDec ABERRATION(const RaDec& place, const ObliquityTrig& obliquity, const SunLongitudeTrig& sun) {
  constexpr double kAberration = 9.9365085e-5;  // Radians.
  const auto [sinObliq, cosObliq] = obliquity;
  const auto [sinSun, cosSun] = sun;
  const auto [ra, dec] = place;
  return {ra - kAberration * (cos(ra) * cosSun * cosObliq + sin(ra) * sinSun) / cos(dec),
          dec + kAberration * ((cosObliq * sin(ra) * sin(dec) - sinObliq * cos(dec)) * cosSun -
                               cos(ra) * sin(dec) * sinSun)};
}

RaDec NUTATE(const RaDec& place, const ObliquityTrig& obliquity, const NutationAngles& nutation) {
  const auto [sinObliq, cosObliq] = obliquity;
  const auto [inObliquity, inLongitude] = nutation;
  const auto [ra, dec] = place;
  const double tanDec = std::tan(dec);
  return {
      ra + (cosObliq + sinObliq * sin(ra) * tanDec) * inLongitude - cos(ra) * tanDec * inObliquity,
      dec + sinObliq * cos(ra) * inLongitude + sin(ra) * inObliquity};
}

Vec3 RADECTOXYZ(const RaDec& place, double distance) {
  const auto [ra, dec] = place;
  return distance * Vec3{cos(dec) * cos(ra), cos(dec) * sin(ra), sin(dec)};
}

Vec3 apparentPosition(const EclipticPlace& place, const Instant& instant,
                      const SunLongitudeTrig& sun) {
  const RaDec mean = ECLTOEQ(place, instant.obliquity);
  const RaDec aberrated = ABERRATION(mean, instant.obliquity, sun);
  // The corrections may carry the right ascension past a full turn; RADECTOXYZ takes just its sine
  // and cosine, so no reduction is needed.
  return RADECTOXYZ(NUTATE(aberrated, instant.obliquity, instant.nutation), place.distance);
}

}  // namespace astro
