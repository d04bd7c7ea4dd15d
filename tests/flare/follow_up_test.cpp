/*
 * Feeds made-up steps of a satellite pass to the flare tracker and checks which flares it records.
 * The start, maximum and end of a flare come back as one string of three fixed-width mirror
 * angles.
 */
#include "flare/follow_up.h"

#include <gmock/gmock.h>

#include "tests/support/scripted_terminal.h"

namespace flare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Step {
  double angle;
  double magnitude = -3;
  MirrorPanel panel = MirrorPanel::kFront;
  double sunElevation = -20;
};

/// The mirror angles at start, maximum and end of each flare recorded in a pass of `steps`.
std::vector<std::string> flaresIn(const std::vector<Step>& steps) {
  std::vector<std::string> flares;
  support::RecordedConsole screen;
  const FlareOutput output = {screen.console, [&](const ReportRecord& record) {
                                flares.emplace_back();
                                for (std::size_t at = 0; at < record.size();
                                     at += kReportLineWidth) {
                                  flares.back() += field::kMirrorAngle.of(record.substr(at));
                                }
                              }};
  const SatelliteLabel label;
  const Settings defaults;
  FollowUp pass(label, defaults, output);
  OutputRecord record;
  record.light = LightStatus::kSunlit;
  for (const Step& step : steps) {
    record.SunEl = step.sunElevation;
    record.reflection = {.Panel = step.panel, .MirrorAngle = step.angle, .Mag = step.magnitude};
    // The step is judged against what was remembered before it, so it may be remembered only
    // afterwards.
    pass.OUTLINE(record, /*setting=*/false);
    pass.remember(record);
  }
  return flares;
}

TEST(FollowUp, FindsStartMaximumAndEnd) {
  EXPECT_THAT(flaresIn({{5}, {3}, {1.2}, {0.8}, {1.1}, {3.5}, {4.5}}),
              ElementsAre(" 3.00 0.80 3.50"));
  // The first step is near enough but too faint at 2.5, so the flare starts at 1, which is its
  // maximum as well; the last step is left out likewise.
  EXPECT_THAT(flaresIn({{3, 2.5}, {1}, {2}, {3, 2.5}}), ElementsAre(" 1.00 1.00 2.00"));
}

TEST(FollowUp, ADeadCentreHitIsAFlareLikeAnyOther) {
  EXPECT_THAT(flaresIn({{1}, {0}, {1}, {5}}), ElementsAre(" 1.00 0.00 1.00"));
}

TEST(FollowUp, TheNextPanelEndsOneFlareAndStartsAnother) {
  constexpr MirrorPanel kLeft = MirrorPanel::kLeft;
  EXPECT_THAT(flaresIn({{2}, {1}, {3}, {2.5, -3, kLeft}, {0.5, -3, kLeft}, {1.5, -3, kLeft}, {9}}),
              ElementsAre(" 2.00 1.00 3.00", " 2.50 0.50 1.50"));
}

TEST(FollowUp, DropsWhatIsTooWideTooFaintOrUnfinished) {
  constexpr MirrorPanel kFront = MirrorPanel::kFront;
  EXPECT_THAT(flaresIn({{6}, {4.1}, {5}, {6}}), IsEmpty());
  // The angle first grows in a step that is too faint, so nothing after the maximum is left to be
  // the end.
  EXPECT_THAT(flaresIn({{3}, {0.8}, {1.1, 2}, {5}}), IsEmpty());
  // With the Sun at -5.9 degrees, magnitude -3 no longer suffices, as it does at -20.
  EXPECT_THAT(flaresIn({{1, -3, kFront, -5.9}, {2, -3, kFront, -5.9}, {5}}), IsEmpty());
  // No step beyond the limits follows, so the flare is never closed.
  EXPECT_THAT(flaresIn({{3}, {0.8}, {1.1}}), IsEmpty());
}

}  // namespace
}  // namespace flare
