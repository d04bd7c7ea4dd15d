/*
 * Works out what an observer sees of a satellite, by spherical trigonometry and with no state kept
 * between calls. The view comes first: it yields the place among the stars, which in turn gives
 * the chart position and the phase, and view and phase together give the change in magnitude. The
 * shadow test takes the same sidereal angle as the star place, so both must be given one instant.
 */
#include "passpred/sky.h"

#include <algorithm>
#include <cmath>

#include "passpred/src/rest.h"

namespace passpred {
namespace {

/// The range to which intrinsic magnitudes refer: 1000 km.
constexpr float kStandardRangeMiles = 621.37f;

/// Magnitudes lost in each air mass.
constexpr float kExtinction = 0.3f;

/// Sunlight that passes lower than about this over the Earth is too dim to count.
constexpr float kOpaqueAirMiles = 40;

}  // namespace

View viewFrom(const Site& site, const SatellitePlace& place) {
  // One step is enough, as the two ranges keep the difference between -pi and 3 pi. In degrees,
  // 350 less 10 is 340 and becomes -20: east of the site.
  const float westOfSite = wrapdn(place.WestLongitude - site.Longitude, kPi, kTwoPi);
  // The arc is the angle between site and satellite at the Earth's centre.
  const float cosArc =
      site.CosGeoLat * place.CosLat * std::cos(westOfSite) + site.SinGeoLat * place.SinLat;
  // The floor keeps CosAlt above zero, so a satellite straight overhead causes no division by zero
  // below.
  const float sinArc = std::max(std::sqrt(std::abs(1 - cosArc * cosArc)), 0.00001f);
  const float up = cosArc * place.Radius;

  View view;
  view.Height = place.Radius - site.Radius;
  view.RangeMiles =
      std::sqrt(place.Radius * place.Radius - 2 * site.Radius * up + site.Radius * site.Radius);
  view.SinAlt = (up - site.Radius) / view.RangeMiles;
  view.CosAlt = place.Radius * sinArc / view.RangeMiles;
  view.Altitude = std::atan(view.SinAlt / view.CosAlt);
  view.CosAzimuth = (place.SinLat - site.SinGeoLat * cosArc) / (site.CosGeoLat * sinArc);
  const float fromNorth = arccos(view.CosAzimuth);
  view.Azimuth = westOfSite > 0 ? kTwoPi - fromNorth : fromNorth;
  return view;
}

float siderealAngle(const RunState& run, float time) {
  // Whole days are whole turns and drop out, but their gain counts: 10.25 days add 0.25 + 0.028
  // turns.
  return (time * kSiderealGain + splitx(time, 1).part + run.SiderealZero) * kTwoPi;
}

Shadow shadowAt(const Site& site, const SatellitePlace& place, const SunPlace& sun,
                float sidereal) {
  const float cosFromSun =
      place.SinLat * sun.SinDec +
      std::cos(sidereal - sun.Ra - place.WestLongitude) * place.CosLat * sun.CosDec;
  // 0 on all of the day side, and no more than 1 on the shadow's axis whatever the rounding.
  const float behindEarth = std::clamp(-cosFromSun, 0.0f, 1.0f);
  // The root is the sine of the angle from the shadow's axis. With behindEarth 0.6 and a site
  // radius of 3960, the edge lies at 3960 / 0.8 = 4950; a satellite at 5000 has depth 50, above
  // the 24 required, and is lit.
  const float depth = place.Radius - site.Radius / std::sqrt(1 - behindEarth * behindEarth);
  return {depth, depth >= kOpaqueAirMiles * behindEarth};
}

StarPlace starPlaceOf(const Site& site, const View& view, float sidereal) {
  // Keeps cosDec above zero, for the division below and the one in precessed.
  constexpr float kShortOfPole = 0.999999f;
  const float sinDec =
      std::clamp(view.CosAzimuth * view.CosAlt * site.CosGeoLat + view.SinAlt * site.SinGeoLat,
                 -kShortOfPole, kShortOfPole);
  const float cosDec = std::sqrt(1 - sinDec * sinDec);
  const float fromMeridian =
      arccos((view.SinAlt - sinDec * site.SinGeoLat) / (site.CosGeoLat * cosDec));
  const float eastOfMeridian = view.Azimuth >= kPi ? kTwoPi - fromMeridian : fromMeridian;
  return {mod2pi(eastOfMeridian - site.Longitude + sidereal), std::atan2(sinDec, cosDec), sinDec,
          cosDec};
}

ChartPlace precessed(const StarPlace& place, const RunState& run) {
  const float hours = place.Ra * kHoursPerRadian -
                      run.PrecDecHours * place.SinDec / place.CosDec * std::sin(place.Ra) -
                      run.PrecRaHours;
  return {hours - 24 * std::floor(hours / 24),
          place.Dec * kDegreesPerRadian - std::cos(place.Ra) * run.PrecDecHours * 15};
}

float cosPhaseAngle(const StarPlace& place, const SunPlace& sun) {
  // The Sun is so distant that the phase angle is 180 degrees less the elongation, hence the
  // change of sign on return.
  const float cosElongation =
      sun.SinDec * place.SinDec + std::cos(sun.Ra - place.Ra) * sun.CosDec * place.CosDec;
  return std::clamp(-cosElongation, -1.0f, 1.0f);
}

float magnitudeOffset(const View& view, float cosPhase) {
  // The odd 0.001 keeps this positive at cosPhase -1, where the logarithm would otherwise be
  // infinite.
  const float phaseFunction = (cosPhase * std::abs(cosPhase) + 2.001f + cosPhase) * 0.25f;
  const float range = view.RangeMiles / kStandardRangeMiles;
  // Intrinsic magnitudes already include one air mass, so only the excess counts: 0.3 / 0.5 - 0.3
  // = 0.3 at 30 degrees altitude.
  return 2.5f * std::log10(range * range / phaseFunction) + kExtinction / view.SinAlt - kExtinction;
}

int directionOfMotion(const View& from, const View& to) {
  // From both components, since the cosine alone is degrees out near straight up and down.
  const float turn = to.Azimuth - from.Azimuth;
  const float right = to.CosAlt * std::sin(turn);
  const float up = to.SinAlt * from.CosAlt - to.CosAlt * from.SinAlt * std::cos(turn);
  return (wholePart(std::round(std::atan2(right, up) * kDegreesPerRadian)) + 360) % 360;
}

bool isWithinArc(float angle, float from, float to) {
  // From 350 to 10 degrees, 355 passes the first test and 5 the second, while 180 fails both.
  // Equal ends take in the whole circle.
  return to > from ? angle >= from && angle <= to : angle >= from || angle <= to;
}

}  // namespace passpred
