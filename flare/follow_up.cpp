/*
 * Finds the minima of the mirror angle in a stream of steps and reports each bright one as a
 * flare. Until a flare is reported, OUTLINE passes steps to followAngle; afterwards it only
 * watches for the end. Each step must go to OUTLINE before remember, because the reports take
 * previous_ to be the step before the one being judged.
 */
#include "flare/follow_up.h"

namespace flare {

bool FollowUp::OUTLINE(const OutputRecord& step, bool setting) {
  if (!reported_) {
    followAngle(step);
    return false;
  }
  const bool outOfSight = setting || step.light == LightStatus::kShadow;
  if (!outOfSight && goesOn(step)) {
    reported_->ReportedAngle = step.reflection.MirrorAngle;
  } else {
    finishFlare();
  }
  return outOfSight;
}

void FollowUp::remember(const OutputRecord& step) {
  if (previous_) groundBeforePrevious_ = previous_->ground;
  previous_ = step;
  // Only the first step that qualifies is kept, until startAfresh clears it for the next flare.
  if (!start_ && step.reflection.MirrorAngle < settings_.options.MaxMirror &&
      isBrightEnough(step)) {
    start_ = step;
  }
}

bool FollowUp::wantsGroundPoint(double angle) const {
  const double limit = settings_.options.MaxMirror;
  // The last two conditions also cover a step already outside the limit, whose ground point may be
  // needed just after a minimum.
  return angle < limit || MinAngle_ < limit || awaitsEnd();
}

bool FollowUp::isBrightEnough(const OutputRecord& step) const {
  // The Sun exactly at SunAng still counts as night. Smaller magnitudes are brighter, so a flare
  // must lie below the limit.
  const bool night = step.SunEl <= settings_.run.SunAng;
  return step.reflection.Mag <
         (night ? settings_.options.NightMagLim : settings_.options.DayMagLim);
}

void FollowUp::followAngle(const OutputRecord& step) {
  const double angle = step.reflection.MirrorAngle;
  // With a limit of 2, angles of 1.5, 0.8 and 1.1 report the step at 0.8 once 1.1 arrives. Afresh
  // the minimum is 180, so a first angle up to that is never rising.
  const bool rising = angle > MinAngle_;
  const bool turnedAway = angle > 90;
  const bool counts = previous_ && MinAngle_ <= settings_.options.MaxMirror && isBrightEnough(step);
  if (counts && (rising || turnedAway)) {
    reportMaximum(step);
  } else if (rising && !turnedAway) {
    startAfresh();
  } else {
    MinAngle_ = angle;
  }
}

void FollowUp::reportMaximum(const OutputRecord& next) {
  const OutputRecord& maximum = *previous_;
  const UnitSystem units = settings_.site.Units;
  const ReportLine startLine = MAKELINE(label_, start_.value_or(maximum), units);

  // A flare that starts at its maximum has no sure ground point before it.
  const bool startsAtMaximum = startLine == MAKELINE(label_, maximum, units);
  // For steps A, B and C with the maximum at B, the line runs from A to B, or from B to C if the
  // flare starts at B and C has a ground point.
  const std::optional<ClosestPoint> closest =
      startsAtMaximum && next.ground ? centreLine(maximum.ground, next.ground)
                                     : centreLine(groundBeforePrevious_, maximum.ground);
  reported_ = {.StartLine = startLine,
               .MaxLine = MAKELINE(label_, maximum, units, closest),
               .ReportedAngle = next.reflection.MirrorAngle,
               .ReportedPanel = next.reflection.Panel};

  if (settings_.options.ThreeLines) show(reported_->StartLine);
  show(reported_->MaxLine);
}

std::optional<ClosestPoint> FollowUp::centreLine(const std::optional<astro::LatLon>& from,
                                                 const std::optional<astro::LatLon>& to) const {
  if (!from || !to) return std::nullopt;
  return CLOSEST({settings_.site.Lat, settings_.site.Long}, *from, *to);
}

bool FollowUp::goesOn(const OutputRecord& step) const {
  const Reflection& now = step.reflection;
  // Another panel ends the flare only if the angle is falling again, towards a minimum of its own:
  // 1.6 and then 1.4 on a new panel ends it, 1.8 does not.
  const bool nextPanelBegins =
      now.Panel != reported_->ReportedPanel && now.MirrorAngle < reported_->ReportedAngle;
  return now.MirrorAngle <= settings_.options.MaxMirror && isBrightEnough(step) && !nextPanelBegins;
}

void FollowUp::finishFlare() {
  ReportRecord record = reported_->MaxLine;
  if (settings_.options.ThreeLines) {
    // The step that ended the flare is not remembered yet, so previous_ is still the flare's last
    // step.
    const ReportLine endLine = MAKELINE(label_, *previous_, settings_.site.Units);
    show(endLine);
    output_.console.line();
    record = reported_->StartLine + record + endLine;
  }
  output_.record(record);
  reported_.reset();
  startAfresh();
}

void FollowUp::startAfresh() {
  MinAngle_ = kAfresh;
  start_.reset();
}

void FollowUp::show(const ReportLine& line) const {
  output_.console.overwrite(screenLine(line, settings_.site.Units));  // Over the progress line.
  output_.console.line();
}

}  // namespace flare
