#include "passpred/sun.h"

#include <cmath>

#include "passpred/src/rest.h"

namespace passpred {
namespace {

constexpr float kCosObliquity = 0.91745f;
constexpr float kSinObliquity = 0.39785f;
constexpr float kTwilightZenithDistance = 1.7453293f;  // 100 degrees.
constexpr float kSecondsOfTimePerDegree = 240;

/// The equation of time, in seconds, at the Sun's mean longitude in radians.
float equationOfTime(float meanLongitude) {
  const float s = std::sin(meanLongitude);
  const float c = std::cos(meanLongitude);
  const float s2 = 2 * s * c;
  const float c2 = 2 * c * c - 1;
  return 4 * (c2 * s + s2 * c) + 19.3f * (c2 * c - s2 * s) - 25.4f * s2 * c2 - 97.8f * s -
         431.3f * c + 596.6f * s2 - 1.9f * c2;
}

SunPlace placeAt(float mjd) {
  const float meanLongitude = (mjd - 50894 - 0.6875f) * 0.0172027405f;
  const float ra =
      meanLongitude - equationOfTime(meanLongitude) / kSecondsOfTimePerDegree * kRadiansPerDegree;
  const float tanLongitude = std::sin(ra) / (std::cos(ra) * kCosObliquity);
  const float sinDec = tanLongitude / std::sqrt(tanLongitude * tanLongitude + 1) * kSinObliquity;
  // The tangent cannot tell the two halves of the ecliptic apart. Asking the very cosine that it
  // was divided by keeps the sign right at the solstices, where rounding decides the half.
  return {mod2pi(ra), std::cos(ra) < 0 ? -sinDec : sinDec, std::sqrt(1 - sinDec * sinDec)};
}

/// How far the stars are ahead of the clock at Greenwich, in hours and less than a day either way.
float siderealHours(float mjd) {
  return splitx((mjd - 39024 - 0.3464f) * 0.0657098f / 24, 24).part;
}

/// The local mean time `hours` of a dusk, counted from the midnight that follows it. The days are
/// parted at 6 h, far from any dusk: near the poles one can come before noon or after midnight.
float fromMidnight(float hours) { return hours - 24 * std::floor((hours + 18) / 24); }

}  // namespace

SunPlace SunOfDay::after(float days) const {
  return {days * Rate.Ra + Place.Ra, days * Rate.SinDec + Place.SinDec,
          days * Rate.CosDec + Place.CosDec};
}

SunOfDay sunpos(float mjd, float latitude, float longitude) {
  const SunPlace today = placeAt(mjd);
  const SunPlace tomorrow = placeAt(mjd + 1);
  SunPlace rate{tomorrow.Ra - today.Ra, tomorrow.SinDec - today.SinDec,
                tomorrow.CosDec - today.CosDec};
  if (rate.Ra < -4) rate.Ra += kTwoPi;

  const float hourAngle =
      arccos((std::cos(kTwilightZenithDistance) - std::sin(latitude) * today.SinDec) /
             (std::cos(latitude) * today.CosDec));
  const float siderealEvening = wrapdn((hourAngle + today.Ra) * kHoursPerRadian, 24, 24);
  const float evening =
      fromMidnight(siderealEvening - siderealHours(mjd)) + kHoursPerRadian * longitude;
  // Summed so that a Sun that never gets low enough leaves a night of exactly no length.
  const float nightHours = 24 * (1 - hourAngle / kPi);
  return {today, rate, evening, evening + nightHours};
}

}  // namespace passpred
