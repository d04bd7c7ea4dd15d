#pragma once

#include <functional>
#include <optional>

#include "flare/report_line.h"
#include "flare/settings.h"
#include "platform/console.h"

namespace flare {

/// Where flares go: to the screen as they are found, and to `record` as they end.
struct FlareOutput {
  platform::Console& console;
  std::function<void(const ReportRecord&)> record;
};

/// Follows the mirror angle through one pass and reports each flare in it. A minimum is known only
/// once the angle has risen again, so each step is first judged by OUTLINE against the steps
/// before it, and then remembered.
class FollowUp {
 public:
  /// The arguments must outlive the follow-up.
  FollowUp(const SatelliteLabel& label, const Settings& settings, const FlareOutput& output)
      : label_(label), settings_(settings), output_(output) {}

  /// Judges `step`: shows the flare if its maximum was the step before, and finishes a flare that
  /// is over. `setting` tells that the satellite is about to sink below the minimum elevation.
  /// True if nothing more is to be expected of this pass.
  bool OUTLINE(const OutputRecord& step, bool setting);

  /// Keeps `step`, which may turn out to be a flare's start, maximum or end.
  void remember(const OutputRecord& step);

  /// Whether a flare has been shown and its end is still to come.
  bool awaitsEnd() const { return reported_.has_value(); }

  /// Whether a step with this mirror `angle` is near enough to a flare to need its ground point.
  bool wantsGroundPoint(double angle) const;

 private:
  /// The running minimum before there is one.
  static constexpr double kAfresh = 180;

  /// A flare that has passed its maximum.
  struct Reported {
    ReportLine StartLine;
    ReportLine MaxLine;
    double ReportedAngle;  ///< Of the latest step.
    MirrorPanel ReportedPanel;
  };

  bool isBrightEnough(const OutputRecord& step) const;
  void followAngle(const OutputRecord& step);
  void reportMaximum(const OutputRecord& next);
  std::optional<ClosestPoint> centreLine(const std::optional<astro::LatLon>& from,
                                         const std::optional<astro::LatLon>& to) const;
  bool goesOn(const OutputRecord& step) const;
  void finishFlare();
  void startAfresh();
  void show(const ReportLine& line) const;

  const SatelliteLabel& label_;
  const Settings& settings_;
  const FlareOutput& output_;

  double MinAngle_ = kAfresh;
  std::optional<OutputRecord> start_;     ///< The first step that was a flare, if any was yet.
  std::optional<OutputRecord> previous_;  ///< The step remembered last.
  std::optional<astro::LatLon> groundBeforePrevious_;
  std::optional<Reported> reported_;
};

}  // namespace flare
