#include "passpred/pass.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "passpred/revolution_search.h"
#include "passpred/sky.h"
#include "passpred/src/rest.h"

namespace passpred {
namespace {

/// How far along the orbit, in radians, the second point lies that shows the direction of motion.
constexpr float kProbeStep = 0.005f;

constexpr float kMinutesPerDay = 1440;
constexpr float kLargestUncertainty = 29.9f;

/// What becomes of one point.
enum class Outcome {
  kReject,  ///< Too low, or outside the time window.
  kBeyond,  ///< So late that no further pass can be in time.
  kDecayed,
  kShadow,
  kOutsideWindow,  ///< Outside the part of the sky that is watched.
  kTooFaint,
  kStored,
};

/// Where the walk along a pass stands.
struct PassState {
  PassPoint State = PassPoint::kClosest;
  float ArgLat = 0;
  float ClosestArgLat = 0;
  float Step = 0;     ///< In argument of latitude, with its sign.
  int StepCount = 0;  ///< On this side of the closest point.
  float Height = 0;   ///< At the point that was looked at last.
  float Depth = 0;    ///< Its height above the shadow.
  float ClosestDepth = 0;
  SunPlace Sun{};  ///< At the closest point; it serves for the whole pass.
};

/// `angle`, which is less than a turn outside 0 to 2 pi, brought inside.
float normalised(float angle) {
  if (angle < 0) angle += kTwoPi;
  return angle > kTwoPi ? angle - kTwoPi : angle;
}

/// The part of its drag by which a satellite may be off: the less drag, the less well it is known.
float dragError(float drag) {
  if (drag < 0.00001f) return 0.4f;
  if (drag < 0.00004f) return 0.2f;
  if (drag < 0.001f) return 0.15f;
  if (drag < 0.002f) return 0.2f - 50 * drag;
  return 0.1f;
}

/// Walks along the passes of one satellite. The methods that choose the next point are false when
/// the pass has none left.
class PassWalker {
 public:
  PassWalker(RevolutionSearch& search, const RunControl& run, const RunState& day,
             const MagnitudeTable& magnitudes, const PredictionSink& store)
      : search_(search), run_(run), day_(day), magnitudes_(magnitudes), store_(store) {}

  /// Follows the pass around `closestArgLat`. False when the satellite has no further pass.
  bool follow(float closestArgLat);

 private:
  bool afterClosestPoint(Outcome outcome);
  bool afterSteppedPoint(Outcome outcome);
  bool startBackward();
  bool turn();
  bool stepOn();

  Outcome evaluate();
  Outcome evaluateSky(const OrbitPoint& point, const View& view, float sidereal);
  bool isWatched(const View& view, const StarPlace& stars) const;
  bool isTooFaint(const MagnitudeEntry& entry, float offset) const;
  PredictionRecord recordOf(const OrbitPoint& point, const View& view) const;
  View viewAhead() const;

  RevolutionSearch& search_;
  const RunControl& run_;
  const RunState& day_;
  const MagnitudeTable& magnitudes_;
  const PredictionSink& store_;
  PassState pass_;
};

bool PassWalker::follow(float closestArgLat) {
  pass_ = {.ArgLat = closestArgLat, .ClosestArgLat = closestArgLat};
  while (true) {
    const Outcome outcome = evaluate();
    if (outcome == Outcome::kBeyond || outcome == Outcome::kDecayed) return false;
    const bool atClosest = pass_.State == PassPoint::kClosest;
    if (!(atClosest ? afterClosestPoint(outcome) : afterSteppedPoint(outcome))) return true;
  }
}

bool PassWalker::afterClosestPoint(Outcome outcome) {
  switch (outcome) {
    // Unless it is deep in the shadow, the satellite may be lit earlier or later in the pass.
    case Outcome::kShadow: return pass_.Depth >= -(2 * pass_.Height + 600) && startBackward();
    case Outcome::kStored:
    case Outcome::kOutsideWindow: return run_.Parameters.StepThroughPass && startBackward();
    default: return false;
  }
}

bool PassWalker::afterSteppedPoint(Outcome outcome) {
  const bool stepping = run_.Parameters.StepThroughPass;
  const int maxSteps = run_.Parameters.MaxSteps;
  switch (outcome) {
    case Outcome::kReject: return turn();
    case Outcome::kTooFaint: return stepping && turn();
    case Outcome::kShadow:
      if (pass_.ClosestDepth > pass_.Depth) return turn();
      // The light lies this way, so one who wants a single point need not try the other side.
      if (!stepping) pass_.State = PassPoint::kForward;
      return stepOn();
    default:
      if (!stepping) return false;
      return maxSteps != kUnlimitedSteps && pass_.StepCount >= maxSteps ? turn() : stepOn();
  }
}

bool PassWalker::startBackward() {
  pass_.State = PassPoint::kBackward;
  pass_.Step = -(pass_.Height / search_.orbit().SemiMajor * run_.Parameters.StepFactor * 0.75f);
  return stepOn();
}

bool PassWalker::turn() {
  if (pass_.State == PassPoint::kForward) return false;
  pass_.State = PassPoint::kForward;
  pass_.Step = -pass_.Step;
  pass_.ArgLat = pass_.ClosestArgLat;
  pass_.StepCount = 0;
  return stepOn();
}

bool PassWalker::stepOn() {
  const float next = pass_.ArgLat + pass_.Step;
  const float travelled = static_cast<float>(++pass_.StepCount) * std::abs(pass_.Step);
  // Whatever the step factor, each side comes to an end.
  const bool goesOn = next != pass_.ArgLat && travelled <= kPi;
  if (!goesOn) return turn();
  pass_.ArgLat = next;
  return true;
}

Outcome PassWalker::evaluate() {
  const bool atClosest = pass_.State == PassPoint::kClosest;
  pass_.ArgLat = normalised(pass_.ArgLat);
  const OrbitPoint point = search_.pointAt(pass_.ArgLat);
  if (point.Time > day_.WindowEnd + kWindowMargin) return Outcome::kBeyond;
  if (!(point.Time >= day_.WindowStart && point.Time <= day_.WindowEnd)) return Outcome::kReject;
  if (atClosest && !search_.updateDecay(point.SinceEpoch)) return Outcome::kDecayed;

  const SatellitePlace place = search_.placeOf(point);
  const View view = viewFrom(day_.Observer, place);
  const float minAltitude = static_cast<float>(run_.Parameters.MinAltitudeDeg) * kRadiansPerDegree;
  pass_.Height = view.Height;
  if (!(view.SinAlt > 0 && view.Altitude > minAltitude)) return Outcome::kReject;

  if (atClosest) pass_.Sun = day_.Sun.after(point.Time - day_.SunReference);
  const float sidereal = siderealAngle(day_, point.Time);
  const Shadow shadow = shadowAt(day_.Observer, place, pass_.Sun, sidereal);
  pass_.Depth = shadow.Depth;
  if (atClosest) pass_.ClosestDepth = shadow.Depth;
  if (!shadow.Lit && !run_.Parameters.IncludeShadowed) return Outcome::kShadow;
  return evaluateSky(point, view, sidereal);
}

/// The tests that remain for a point that is in time, high enough and lit.
Outcome PassWalker::evaluateSky(const OrbitPoint& point, const View& view, float sidereal) {
  if (run_.AltAz.Active && view.Altitude < run_.AltAz.MinAlt) return Outcome::kReject;
  const StarPlace stars = starPlaceOf(day_.Observer, view, sidereal);
  if (!isWatched(view, stars)) return Outcome::kOutsideWindow;

  const float cosPhase = cosPhaseAngle(stars, pass_.Sun);
  const float offset = magnitudeOffset(view, cosPhase);
  const MagnitudeEntry& entry = magnitudes_.entryOf(search_.elements().Ncat);
  if (isTooFaint(entry, offset)) return Outcome::kTooFaint;

  // All is worked out even for format R, since a run that is combined with this one may print it.
  const ChartPlace chart = precessed(stars, day_);
  const View ahead = viewAhead();
  PredictionRecord record = recordOf(point, view);
  record.Direction = directionOfMotion(view, ahead);
  record.RightAscension = chart.RightAscension;
  record.Declination = chart.Declination;
  record.PhaseAngle = wholePart(arccos(cosPhase) * kDegreesPerRadian);
  record.PredictedMag = entry.Magnitude + offset;
  store_({point.Time, std::move(record)});
  pass_.Height = ahead.Height;
  return Outcome::kStored;
}

bool PassWalker::isWatched(const View& view, const StarPlace& stars) const {
  if (const AltAzWindow& window = run_.AltAz; window.Active) {
    return view.Altitude <= window.MaxAlt && isWithinArc(view.Azimuth, window.AzFrom, window.AzTo);
  }
  if (const RaDecWindow& window = run_.RaDec; window.Active && !run_.Format.AllPassesMode()) {
    return stars.Dec >= window.DecMin && stars.Dec <= window.DecMax &&
           isWithinArc(stars.Ra, window.RaFrom, window.RaTo);
  }
  return true;
}

bool PassWalker::isTooFaint(const MagnitudeEntry& entry, float offset) const {
  if (run_.Format.AllPassesMode()) return false;
  const float intrinsic = entry.Magnitude == kUnknownMagnitude
                              ? magnitudes_.cmprmg(search_.elements().Ncat, entry.RcsText)
                              : entry.Magnitude;
  return intrinsic + offset > run_.Parameters.MagnitudeLimit;
}

/// The part of a prediction that follows from the satellite and the view alone.
PredictionRecord PassWalker::recordOf(const OrbitPoint& point, const View& view) const {
  const ElementRecord& elements = search_.elements();
  const OrbitState& orbit = search_.orbit();
  const float unit = run_.Listing.Miles ? 1 : kKmPerMile;
  return {.Satellite = magnitudes_.lkup(elements.Ncat, elements.SatName),
          .Ncat = elements.Ncat,
          .PointState = pass_.State,
          .Altitude = view.Altitude,
          .Azimuth = view.Azimuth,
          .Height = wholePart(view.Height * unit),
          .ShadowDepth = wholePart(pass_.Depth * unit),
          .RangeMiles = view.RangeMiles,
          .ElementAge = wholePart(std::round(point.SinceEpoch)),
          .RevTenth = revolutionTenth(point.Revolutions),
          .TimeUncertainty = timeUncertainty(elements.HalfNdot, orbit.Ecc, orbit.DraconicPeriod,
                                             point.SinceEpoch)};
}

View PassWalker::viewAhead() const {
  const OrbitPoint probe = search_.pointAt(normalised(pass_.ArgLat + kProbeStep));
  return viewFrom(day_.Observer, search_.placeOf(probe));
}

}  // namespace

void predictPasses(const ElementRecord& elements, const RunControl& run, const RunState& day,
                   const MagnitudeTable& magnitudes, const PredictionSink& store) {
  std::optional<RevolutionSearch> search = RevolutionSearch::start(elements, day);
  if (!search) return;
  PassWalker walker(*search, run, day, magnitudes, store);
  do {
    const std::optional<float> closest = search->closestArgLat();
    if (closest && !walker.follow(*closest)) return;
  } while (search->nextRevolution());
}

float timeUncertainty(float halfNdot, float eccentricity, float period, float sinceEpoch) {
  const float drag = std::abs(halfNdot);
  const float error = drag * dragError(drag);
  // Drag cannot be negative, so such a value is all error.
  const float quadratic = halfNdot < 0 ? drag : error;
  const float linear = eccentricity < 0.001f ? 0.00015f - 0.12f * eccentricity : 0.00003f;
  const float days = std::abs(sinceEpoch);
  const float revolutions =
      ((std::sqrt(days) * (error * 0.05f) + quadratic) * days + linear) * days;
  return std::min(kLargestUncertainty, revolutions * kMinutesPerDay * period);
}

int revolutionTenth(float revolutions) {
  return wholePart((revolutions - std::floor(revolutions)) * 10 + 0.5f) % 10;
}

}  // namespace passpred
