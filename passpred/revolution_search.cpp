#include "passpred/revolution_search.h"

#include <cmath>

#include "passpred/src/rest.h"

namespace passpred {
namespace {

/// A satellite that makes this many revolutions a day has come down.
constexpr float kDecayedMotion = 16.6f;

/// From this HalfNdot on, an orbit changes its shape noticeably within a night.
constexpr float kFastDecay = 0.01f;

/// How far east or west of the site a crossing can still give a pass. The farther the track
/// reaches beyond the site's latitude, the more steeply it crosses, and the nearer it must be.
float longitudeReach(float inclination, const Site& site) {
  const float reach = kHalfPi - (std::abs(kHalfPi - inclination) + std::abs(site.Latitude));
  if (reach > 0.61f) return 0.8f / site.CosGeoLat;
  if (reach > 0.35f) return 0.9f / site.CosGeoLat;
  return 1 / site.CosGeoLat;
}

}  // namespace

std::optional<RevolutionSearch> RevolutionSearch::start(const ElementRecord& elements,
                                                        const RunState& run) {
  RevolutionSearch search(elements, run);
  OrbitState& orbit = search.orbit_;
  orbit.EpochDays = static_cast<float>(elements.EpochMjd - run.DayZero) + elements.EpochFraction;
  const float sinceEpoch = (run.WindowStart - kWindowMargin) - orbit.EpochDays;
  const float motion = search.motionAt(sinceEpoch);
  if (!(motion > kSlowestMotion && motion < kDecayedMotion)) return std::nullopt;

  search.setPlane(motion);
  search.setEllipse(motion, elements.Eccentricity);
  search.findCrossings();
  const float revolutions = (sinceEpoch * elements.HalfNdot + elements.MeanMotion) * sinceEpoch;
  search.timeCrossings(std::trunc(revolutions) - (sinceEpoch < 0 ? 1.0f : 0.0f));
  if (!search.periodAdvances()) return std::nullopt;
  return search;
}

std::optional<float> RevolutionSearch::closestArgLat() const {
  const std::size_t index = nearerCrossing();
  const Crossing& crossing = orbit_.Crossings[index];
  if (std::abs(crossing.TrackOffset) > orbit_.LonReach) return std::nullopt;

  // The second crossing and a retrograde orbit each mirror the figure of the first.
  const float leg = index == 0 ? 1 : -1;
  const float sense = orbit_.CosIncl < 0 ? -1 : 1;
  const float offset = crossing.TrackOffset * leg * sense;
  float alongOrbit = (footOfPerpendicular(orbit_.NodeLonRef + offset) - orbit_.ArgLatRef) * leg;
  if (std::abs(offset) > 0.002f) {
    // The site moves east while the satellite goes from the crossing to the closest point.
    alongOrbit += std::abs(alongOrbit / offset / elements_.MeanMotion) * alongOrbit * sense;
  }
  return crossing.ArgLatitude + alongOrbit;
}

bool RevolutionSearch::nextRevolution() {
  if (!periodAdvances()) return false;
  orbit_.FirstCrossingTime += orbit_.DraconicPeriod;
  if (orbit_.FirstCrossingTime > run_.WindowEnd + kWindowMargin) return false;
  for (Crossing& crossing : orbit_.Crossings) {
    crossing.RevNumber += 1;
    crossing.TrackOffset =
        wrapdn(crossing.TrackOffset + orbit_.RelRate * orbit_.DraconicPeriod, kPi, kTwoPi);
  }
  return true;
}

OrbitPoint RevolutionSearch::pointAt(float argLat) const {
  const Crossing& crossing = orbit_.Crossings[nearerCrossing()];
  const float perigee =
      (crossing.MeanFraction + crossing.RevNumber) * elements_.PerigeeRate + elements_.ArgPerigee;
  const float trueAnomaly = argLat - perigee;
  float turns = meanAnomalyTurns(trueAnomaly);
  turns += std::round(crossing.MeanFraction - turns);
  const float revolutions = crossing.RevNumber + turns;
  const float sinceEpoch = daysFor(revolutions);
  return {argLat, trueAnomaly, revolutions, sinceEpoch, sinceEpoch + orbit_.EpochDays};
}

SatellitePlace RevolutionSearch::placeOf(const OrbitPoint& point) const {
  const float sinArgLat = std::sin(point.ArgLat);
  const float sinLat = sinArgLat * orbit_.SinIncl;
  const float nodeLongitude = std::atan2(orbit_.CosIncl * sinArgLat, std::cos(point.ArgLat));
  return {orbit_.SemiLatus / (1 + orbit_.Ecc * std::cos(point.TrueAnomaly)), sinLat,
          std::sqrt(1 - sinLat * sinLat), westLongitude(nodeLongitude, point.SinceEpoch)};
}

bool RevolutionSearch::updateDecay(float sinceEpoch) {
  if (elements_.HalfNdot < kFastDecay) return true;
  const float motion = motionAt(sinceEpoch);
  if (motion >= kDecayedMotion) return false;
  setEllipse(motion, (kDecayedMotion - motion) * elements_.Eccentricity /
                         (kDecayedMotion - elements_.MeanMotion));
  return true;
}

void RevolutionSearch::setPlane(float motion) {
  orbit_.SinIncl = std::sin(elements_.Inclination);
  orbit_.CosIncl = std::cos(elements_.Inclination);
  const float siderealTurns =
      orbit_.EpochDays * kSiderealGain + elements_.EpochFraction + run_.SiderealZero;
  orbit_.NodeAngle = siderealTurns * kTwoPi - elements_.NodeRa;
  orbit_.NodePeriod = 1 / (1.00273788f - elements_.NodeRate / kTwoPi * motion);
  orbit_.RelRate = kTwoPi / orbit_.NodePeriod;
}

void RevolutionSearch::setEllipse(float motion, float eccentricity) {
  orbit_.SemiMajor = 26249.041f / std::pow(motion, 0.666666687f);
  orbit_.Ecc = eccentricity;
  orbit_.EccFactor = std::sqrt((1 - eccentricity) / (1 + eccentricity));
  orbit_.SemiLatus = (1 - eccentricity) * (1 + eccentricity) * orbit_.SemiMajor;
}

/// Places the crossings on the orbit.
void RevolutionSearch::findCrossings() {
  const Site& site = run_.Observer;
  const float halfTurn = orbit_.CosIncl < 0 ? -kPi : kPi;
  const float latRatio = orbit_.SinIncl == 0 ? 1 : std::abs(site.SinGeoLat / orbit_.SinIncl);
  auto& [first, second] = orbit_.Crossings;
  if (latRatio >= 0.99f) {
    // The track barely reaches the site's latitude, if at all: its highest point stands in.
    orbit_.CrossingCount = 1;
    orbit_.LonReach = 1.2f;
    first.ArgLatitude = kHalfPi;
    first.NodeLongitude = halfTurn / 2;
  } else {
    const float tanArgLat = latRatio / std::sqrt(1 - latRatio * latRatio);
    orbit_.CrossingCount = 2;
    orbit_.LonReach = longitudeReach(elements_.Inclination, site);
    first.ArgLatitude = std::atan(tanArgLat);
    first.NodeLongitude = std::atan(orbit_.CosIncl * tanArgLat);
    second.ArgLatitude = kPi - first.ArgLatitude;
    second.NodeLongitude = halfTurn - first.NodeLongitude;
  }
  orbit_.ArgLatRef = first.ArgLatitude;
  orbit_.NodeLonRef = std::abs(first.NodeLongitude);
  if (site.SinGeoLat >= 0) return;
  for (Crossing& crossing : orbit_.Crossings) {
    crossing.ArgLatitude += kPi;
    crossing.NodeLongitude += halfTurn;
  }
}

/// Places the crossings of `revolution` in time and on the Earth.
void RevolutionSearch::timeCrossings(float revolution) {
  std::array<float, 2> sinceEpoch{};
  for (std::size_t k = 0; k < orbit_.CrossingCount; ++k) {
    Crossing& crossing = orbit_.Crossings[k];
    const float turns = meanAnomalyTurns(crossing.ArgLatitude - revolution * elements_.PerigeeRate -
                                         elements_.ArgPerigee);
    crossing.MeanFraction = turns < 0 ? turns + 1 : turns;
    crossing.RevNumber = revolution;
    sinceEpoch[k] = daysFor(revolution + crossing.MeanFraction);
    crossing.TrackOffset =
        wrapdn(westLongitude(crossing.NodeLongitude, sinceEpoch[k]) - run_.Observer.Longitude, kPi,
               kTwoPi);
  }
  orbit_.FirstCrossingTime = sinceEpoch[0] + orbit_.EpochDays;
  orbit_.DraconicPeriod = (1 - elements_.PerigeeRate / kTwoPi) / motionAt(sinceEpoch[0]);

  // Revolutions count from the perigee. Where that lies between the crossings, the first one that
  // belongs with the second is that of the revolution before.
  if (orbit_.CrossingCount == 2 && orbit_.FirstCrossingTime > sinceEpoch[1] + orbit_.EpochDays) {
    orbit_.FirstCrossingTime -= orbit_.DraconicPeriod;
    orbit_.Crossings[0].RevNumber -= 1;
    orbit_.Crossings[0].TrackOffset -= orbit_.RelRate * orbit_.DraconicPeriod;
  }
}

/// Absurd elements or days give a period that is negative, endless, or lost in the rounding.
bool RevolutionSearch::periodAdvances() const {
  const float next = orbit_.FirstCrossingTime + orbit_.DraconicPeriod;
  return std::isfinite(next) && next > orbit_.FirstCrossingTime;
}

std::size_t RevolutionSearch::nearerCrossing() const {
  const auto& [first, second] = orbit_.Crossings;
  const bool secondIsNearer =
      orbit_.CrossingCount == 2 && std::abs(first.TrackOffset) > std::abs(second.TrackOffset);
  return secondIsNearer ? 1 : 0;
}

/// The argument of latitude nearest to a northern site that lies `nodeLongitude` east of the node
/// of a prograde orbit, from the right spherical triangle of node, site and that point.
float RevolutionSearch::footOfPerpendicular(float nodeLongitude) const {
  const float cosDistance = std::cos(nodeLongitude) * run_.Observer.CosGeoLat;
  const float farSide = cosDistance < 0 ? kPi : 0;
  float sinDistance = std::sqrt(std::abs(1 - cosDistance * cosDistance));
  if (sinDistance < 0.000001f) return farSide;
  if (nodeLongitude < 0) sinDistance = -sinDistance;

  // The bearing is that of the site from the node, counted from the equator.
  const float sinBearing = std::abs(run_.Observer.SinGeoLat) / sinDistance;
  const float cosBearing = std::sqrt(std::abs(1 - sinBearing * sinBearing));
  const float cosFromOrbit = std::abs(orbit_.CosIncl) * cosBearing + orbit_.SinIncl * sinBearing;
  return std::atan(cosFromOrbit * sinDistance / cosDistance) + farSide;
}

/// Revolutions a day.
float RevolutionSearch::motionAt(float sinceEpoch) const {
  return 2 * elements_.HalfNdot * sinceEpoch + elements_.MeanMotion;
}

/// The days from the epoch until `revolutions` are made, by one Newton step from steady motion.
float RevolutionSearch::daysFor(float revolutions) const {
  const float days = revolutions / elements_.MeanMotion;
  const float gain = days * elements_.HalfNdot;
  const float averageMotion = gain + elements_.MeanMotion;
  return days - (days * averageMotion - revolutions) / (gain + averageMotion);
}

/// The mean anomaly, -0.5 to 0.5 turns.
float RevolutionSearch::meanAnomalyTurns(float trueAnomaly) const {
  const float half = trueAnomaly / 2;
  const float eccentric = 2 * std::atan(orbit_.EccFactor * std::sin(half) / std::cos(half));
  return (eccentric - orbit_.Ecc * std::sin(eccentric)) / kTwoPi;
}

/// The longitude of the place that lies `nodeLongitude` east of the node at that time.
float RevolutionSearch::westLongitude(float nodeLongitude, float sinceEpoch) const {
  const float turned = splitx(sinceEpoch / orbit_.NodePeriod, kTwoPi).part;
  return mod2pi(turned - nodeLongitude + orbit_.NodeAngle);
}

}  // namespace passpred
