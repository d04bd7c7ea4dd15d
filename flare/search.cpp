// The search walks through time with steps that suit what the satellite is doing: half an hour
// while it sinks on the far side of the Earth, a tenth of a second in the heart of a flare.
#include "flare/search.h"

#include <algorithm>
#include <cmath>

#include "flare/sky.h"
#include "platform/text.h"

namespace flare {
namespace {

// One revolution takes about 100 minutes, so nothing can rise before this.
constexpr double kSkipAfterPassSeconds = 4500;
constexpr double kSinkingStepSeconds = 1800;
constexpr double kClimbingStepSeconds = 30;
constexpr double kNoRiseInSightSeconds = 600;
constexpr double kHorizonResolutionSeconds = 0.5;
constexpr double kFirstShadowStepSeconds = 30;
constexpr double kLongestShadowStepSeconds = 60;
constexpr double kShadowResolutionSeconds = 1;

/// The elevations of the last two steps, in degrees. At the start they are such that the first
/// step counts as climbing and the second cannot count as just past a peak.
struct ElevationHistory {
  static constexpr double kNone = -100;

  double PrevEl = kNone;
  double PrevPrevEl = kNone;

  void add(double elevation) {
    PrevPrevEl = PrevEl == kNone ? 100 : PrevEl;
    PrevEl = elevation;
  }
};

/// The whole seconds until the parabola through three elevations, a climbing step apart, reaches
/// the horizon.
double secondsToRise(const ElevationHistory& history, double elevation) {
  const double curvature = (elevation + history.PrevPrevEl - 2 * history.PrevEl) / 2;
  const double slope = history.PrevEl - history.PrevPrevEl + 3 * curvature;
  const double discriminant = slope * slope - 4 * curvature * elevation;
  if (discriminant < 0 || curvature == 0) return kNoRiseInSightSeconds;
  const double steps = (std::sqrt(discriminant) - slope) / (2 * curvature);
  // A satellite that all but stands still in the sky would be promised a rise years away.
  return std::min(std::round(kClimbingStepSeconds * steps), astro::kSecondsPerDay);
}

/// The instant to examine after `seconds` in a lit pass: the nearer a flare, the sooner, and on a
/// grid so that the printed times are round.
double nextInstant(double seconds, double mirrorAngle, double maxMirror) {
  const auto nextOnGrid = [&](double grid) {
    return grid * (std::trunc(seconds / grid + 1e-6) + 1);
  };
  if (mirrorAngle < 1) return seconds + 0.1;
  if (mirrorAngle < 2) return nextOnGrid(0.5);
  if (maxMirror < 8 && mirrorAngle < maxMirror) return nextOnGrid(1);
  if (mirrorAngle < 10) return nextOnGrid(5);
  if (mirrorAngle < 20) return nextOnGrid(10);
  return nextOnGrid(30);
}

SearchClock startOfSearch(const Settings& settings) {
  const RunSettings& run = settings.run;
  return FIXTIME({.date = run.startDate(),
                  .Jd0 = JULIAN(run.startDate()),
                  .Seconds = run.StartTime * 3600,
                  .ZoneDays = run.LocalStart ? settings.site.Zone / 24.0 : 0});
}

/// Chooses the instants at which one satellite is examined, and hands those of its passes to the
/// follow-up.
class TimeSearch {
 public:
  TimeSearch(const SatelliteLabel& label, const Settings& settings, const FlareOutput& output)
      : label_(label), settings_(settings), output_(output), clock_(startOfSearch(settings)) {}

  const SearchClock& clock() const { return clock_; }

  /// Takes in the `sky` of the clock's instant and moves the clock to the next.
  void step(const Sky& sky) {
    const bool up = sky.elevation() >= settings_.run.MinElev;
    switch (phase_) {
      case Phase::kBelow: up ? beginBisection(Phase::kRising) : approach(sky.elevation()); break;
      case Phase::kRising: bisectRise(sky, up); break;
      case Phase::kInPass: up ? followPass(sky) : leavePass(); break;
      case Phase::kSetting: bisectSet(sky, up); break;
    }
    clock_ = FIXTIME(clock_);
  }

 private:
  /// Where the satellite stands with respect to the minimum elevation.
  enum class Phase { kBelow, kRising, kInPass, kSetting };

  void approach(double elevation) {
    const bool sinking = elevation < history_.PrevEl;
    if (sinking && history_.PrevEl >= history_.PrevPrevEl) {
      QuadArmed_ = false;
      return skipRevolution();  // It has peaked without rising high enough.
    }
    if (QuadArmed_) {
      StepSec_ = secondsToRise(history_, elevation);
      QuadArmed_ = false;
    } else {
      const double climb = elevation - history_.PrevEl;
      StepSec_ = sinking ? kSinkingStepSeconds : kClimbingStepSeconds;
      QuadArmed_ = elevation < -10 && climb > 0 && climb < 5;
    }
    clock_.Seconds += StepSec_;
    history_.add(elevation);
  }

  /// The last step crossed the minimum elevation: go back by half of it.
  void beginBisection(Phase crossing) {
    phase_ = crossing;
    StepSec_ /= 2;
    clock_.Seconds -= StepSec_;
  }

  /// Moves towards the crossing, which lies in `direction` (+1 later, -1 earlier).
  void closeIn(int direction) {
    if (!isResolved()) StepSec_ /= 2;
    clock_.Seconds += direction * StepSec_;
  }

  bool isResolved() const { return StepSec_ <= kHorizonResolutionSeconds; }

  void bisectRise(const Sky& sky, bool up) {
    if (!up || !isResolved()) return closeIn(up ? -1 : +1);
    phase_ = Phase::kInPass;
    pass_.emplace(label_, settings_, output_);
    followPass(sky);
  }

  void bisectSet(const Sky& sky, bool up) {
    if (!up || !isResolved()) return closeIn(up ? +1 : -1);
    pass_->OUTLINE(sky.observe(), /*setting=*/true);
    skipRevolution();
  }

  /// The very moment of the set matters only to a flare that is under way.
  void leavePass() { pass_->awaitsEnd() ? beginBisection(Phase::kSetting) : skipRevolution(); }

  void followPass(const Sky& sky) {
    OutputRecord step = sky.observe();
    const bool lit = step.light != LightStatus::kShadow;
    if (lit) {
      lastMirrorAngle_ = step.reflection.MirrorAngle;
      if (pass_->wantsGroundPoint(lastMirrorAngle_)) step.ground = sky.groundPoint(step.reflection);
    } else {
      step.reflection.MirrorAngle = lastMirrorAngle_;
    }

    // The first step into the shadow is still judged, so that a flare can end there.
    const bool judged =
        ShadowMode_ ? lit && std::abs(StepSec_) <= kShadowResolutionSeconds : lit || wasLit_;
    if (judged) {
      if (pass_->OUTLINE(step, /*setting=*/false)) return skipRevolution();
      pass_->remember(step);
      advanceByMirrorAngle();
    } else {
      crossShadow(lit);
    }
    ShadowMode_ = !judged;
    wasLit_ = lit;
    history_.add(sky.elevation());
  }

  void advanceByMirrorAngle() {
    const double next = nextInstant(clock_.Seconds, lastMirrorAngle_, settings_.options.MaxMirror);
    StepSec_ = next - clock_.Seconds;
    clock_.Seconds = next;
  }

  /// Strides through the shadow and, having overshot into the light, bisects the way out.
  void crossShadow(bool lit) {
    if (!ShadowMode_) {
      StepSec_ = kFirstShadowStepSeconds;
    } else if (lit) {
      StepSec_ = -std::abs(StepSec_) / 2;
    } else {
      StepSec_ = StepSec_ > 0 ? std::min(2 * StepSec_, kLongestShadowStepSeconds) : -StepSec_ / 2;
    }
    clock_.Seconds += StepSec_;
  }

  void skipRevolution() {
    phase_ = Phase::kBelow;
    ShadowMode_ = false;
    wasLit_ = false;
    clock_.Seconds += kSkipAfterPassSeconds;
    history_.add(-90);  // Whatever comes next counts as climbing.
  }

  const SatelliteLabel& label_;
  const Settings& settings_;
  const FlareOutput& output_;

  SearchClock clock_;
  Phase phase_ = Phase::kBelow;
  double StepSec_ = 0;  ///< The last step; negative while going back to the edge of the shadow.
  ElevationHistory history_;
  bool QuadArmed_ = false;  ///< The next elevation completes a parabola that predicts the rise.

  std::optional<FollowUp> pass_;
  bool ShadowMode_ = false;
  bool wasLit_ = false;
  double lastMirrorAngle_ = 0;
};

/// Looks at the keyboard, sitting out a pause, and tells whether the user wants to stop.
bool userStops(platform::Keyboard& keyboard, platform::Console& console) {
  std::optional<platform::Key> key = keyboard.pollKey();
  if (key == ' ') {
    const std::string notice = platform::blanks(14) + "Display paused ... Hit any key to continue";
    console.line(notice);
    key = keyboard.waitKey();
    // The next progress line is shorter, and would leave the tail of the notice standing.
    if (key != platform::kEscape) console.overwrite(platform::blanks(notice.size()));
  }
  return key == platform::kEscape;
}

void announce(platform::Console& console, std::initializer_list<std::string_view> lines) {
  console.line();
  for (const std::string_view line : lines) console.line(line);
  console.line();
}

}  // namespace

SearchEnd SATPOS(const Satellite& satellite, const Settings& settings, const FlareOutput& output,
                 platform::Keyboard& keyboard) {
  const astro::MeanElements& elements = satellite.elements;
  const astro::SGP4 orbit(elements);
  const double jdEpochYear = astro::JULIAN({elements.EpochYear, 1, 0});
  const astro::Site site({settings.site.Lat, settings.site.Long}, settings.site.Alt);

  TimeSearch search(satellite.label, settings, output);
  const double jdEnd = search.clock().JdUt() + settings.run.SearchDur;
  double jdUt = 0;
  do {
    jdUt = search.clock().JdUt();
    const auto [code, state] =
        orbit.propagate((jdUt - jdEpochYear - elements.EpochDay) * astro::kMinutesPerDay);
    if (code != astro::Sgp4Code::kOk) {
      announce(output.console, {"Error in SGP4 propagating this satellite.  Check eccentricity,",
                                "mean motion and epoch -- satellite may have decayed."});
      return SearchEnd::kOrbitFailed;
    }
    search.step(Sky(search.clock(), site, state, settings.run.Source));
    if (userStops(keyboard, output.console)) {
      announce(output.console, {"<Search terminated by user>"});
      return SearchEnd::kTerminated;
    }
  } while (jdUt <= jdEnd);
  return SearchEnd::kCompleted;
}

}  // namespace flare
