// Where an orbit comes closest to the site, revolution by revolution and without stepping through
// time. The orbit is an ellipse whose node and perigee turn steadily and whose mean motion changes
// at a steady rate. Units are those of run_state.h.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "passpred/element_file.h"
#include "passpred/run_state.h"

namespace passpred {

/// How many days beyond either end of the time window the search reaches: a closest point can
/// come that long before or after the crossing from which it is found.
constexpr float kWindowMargin = 0.01f;

/// A place where the ground track crosses the site's latitude, or comes nearest to it.
struct Crossing {
  float MeanFraction = 0;   ///< The mean anomaly, 0 to 1 turn.
  float ArgLatitude = 0;    ///< The angle along the orbit from the ascending node.
  float RevNumber = 0;      ///< Whole revolutions since the epoch.
  float NodeLongitude = 0;  ///< East of the node.
  float TrackOffset = 0;    ///< West of the site, below pi.
};

/// The orbit being searched.
struct OrbitState {
  float LonReach = 0;  ///< The largest TrackOffset that is looked into.
  float SinIncl = 0;
  float CosIncl = 0;
  float EpochDays = 0;   ///< The time of the elements' perigee passage.
  float NodeAngle = 0;   ///< The Greenwich hour angle of the ascending node at the epoch.
  float NodePeriod = 0;  ///< Days for one turn of the Earth under the orbit's plane.
  float RelRate = 0;     ///< The same as a rate, in radians a day.
  float SemiMajor = 0;
  float Ecc = 0;
  float EccFactor = 0;  ///< tan(E/2) / tan(v/2), of the eccentric and the true anomaly.
  float SemiLatus = 0;
  float ArgLatRef = 0;   ///< ArgLatitude of the first crossing, were the site in the north.
  float NodeLonRef = 0;  ///< The size of its NodeLongitude, likewise.
  float FirstCrossingTime = 0;
  float DraconicPeriod = 0;  ///< Days from one crossing to the same one of the next revolution.
  std::size_t CrossingCount = 0;
  std::array<Crossing, 2> Crossings;
};

/// When the satellite reaches a point of its orbit.
struct OrbitPoint {
  float ArgLat = 0;
  float TrueAnomaly = 0;
  float Revolutions = 0;  ///< Since the epoch, with their fraction.
  float SinceEpoch = 0;   ///< Days.
  float Time = 0;
};

/// Where a satellite is over the turning Earth.
struct SatellitePlace {
  float Radius = 0;
  float SinLat = 0;
  float CosLat = 0;
  float WestLongitude = 0;  ///< 0 to 2 pi.
};

/// Walks one satellite through the revolutions of one time window.
class RevolutionSearch {
 public:
  /// A search standing at the revolution in which the window opens. Nothing for an orbit that is
  /// too slow for the model, has decayed, or whose period would not move the time forward. Both
  /// arguments must outlive the search.
  static std::optional<RevolutionSearch> start(const ElementRecord& elements, const RunState& run);

  /// The argument of latitude at which this revolution comes closest to the site; nothing when its
  /// track stays out of reach.
  std::optional<float> closestArgLat() const;

  /// Moves on by one revolution. False when that lies beyond the window.
  bool nextRevolution();

  /// The point of this revolution at `argLat`, within half a turn of the nearer crossing.
  OrbitPoint pointAt(float argLat) const;

  /// Where the satellite is at `point`.
  SatellitePlace placeOf(const OrbitPoint& point) const;

  /// Shrinks and rounds a fast-decaying orbit to what it is `sinceEpoch` days after the epoch.
  /// False when the satellite has come down by then.
  bool updateDecay(float sinceEpoch);

  /// The orbit as it stands at this revolution.
  const OrbitState& orbit() const { return orbit_; }

  /// The element set being searched.
  const ElementRecord& elements() const { return elements_; }

 private:
  RevolutionSearch(const ElementRecord& elements, const RunState& run)
      : elements_(elements), run_(run) {}

  void setPlane(float motion);
  void setEllipse(float motion, float eccentricity);
  void findCrossings();
  void timeCrossings(float revolution);
  bool periodAdvances() const;
  std::size_t nearerCrossing() const;
  float footOfPerpendicular(float nodeLongitude) const;
  float motionAt(float sinceEpoch) const;
  float daysFor(float revolutions) const;
  float meanAnomalyTurns(float trueAnomaly) const;
  float westLongitude(float nodeLongitude, float sinceEpoch) const;

  const ElementRecord& elements_;
  const RunState& run_;
  OrbitState orbit_;
};

}  // namespace passpred
