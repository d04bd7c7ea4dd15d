#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "passpred/magnitude_table.h"

namespace passpred {

/// Kilometres in a statute mile.
constexpr float kKmPerMile = 1.609345f;

/// Which point of its pass a prediction is.
enum class PassPoint { kClosest, kBackward, kForward };

/// One moment at which a satellite can be seen.
struct PredictionRecord {
  MagnitudeRecord Satellite;  ///< As the run that found it knows it, whichever run prints it.
  int Ncat = 0;
  PassPoint PointState = PassPoint::kClosest;
  int Direction = 0;         ///< Of the motion, degrees: 0 is up and 90 to the right.
  float Altitude = 0;        ///< Radians, without refraction.
  float Azimuth = 0;         ///< Radians from north through east.
  float RightAscension = 0;  ///< Hours, for the run's equinox.
  float Declination = 0;     ///< Degrees, likewise.
  int Height = 0;            ///< Miles or kilometres, as the run asks.
  int ShadowDepth = 0;       ///< Height above the Earth's shadow, in the same unit.
  float RangeMiles = 0;
  int PhaseAngle = 0;         ///< Degrees; 0 is fully lit.
  int ElementAge = 0;         ///< Days since the epoch of the elements.
  int RevTenth = 0;           ///< Tenths of a revolution since the perigee.
  float TimeUncertainty = 0;  ///< Minutes.
  float PredictedMag = 0;
};

/// A prediction and its time.
struct Prediction {
  /// Days since 0 h UT of DayZero. A double, so that shifting it by years costs it no seconds.
  double Time = 0;
  PredictionRecord Record;
};

/// The predictions that wait to be printed, in the order in which they were found.
class PredictionStore {
 public:
  /// The store is to be printed when it holds this many.
  static constexpr std::size_t kCapacity = 1500;

  /// Holds one more.
  void add(Prediction prediction) { predictions_.push_back(std::move(prediction)); }

  /// Whether it is time to print.
  bool isFull() const { return predictions_.size() >= kCapacity; }

  /// Adds `days` to every time, as when DayZero moves back by that many.
  void shiftTimes(int days) {
    for (Prediction& prediction : predictions_) prediction.Time += days;
  }

  /// Empties the store and gives what it held.
  std::vector<Prediction> takeAll() { return std::exchange(predictions_, {}); }

 private:
  std::vector<Prediction> predictions_;
};

}  // namespace passpred
