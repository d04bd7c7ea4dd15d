/*
 * Checks the sky geometry and timing arithmetic on hand-worked numbers, then whole prediction runs
 * over a file of real element sets. The run tests mostly compare a run with itself. They first
 * predict with permissive settings, then tighten a filter and expect the points that a predicate
 * written in the test picks from the first list. Settings and magnitude table are fixture members
 * that each prediction reads afresh, so the unfiltered list must be taken before they change.
 */
#include "passpred/pass.h"

#include <cmath>
#include <map>

#include "passpred/element_source.h"
#include "passpred/sky.h"
#include "tests/passpred/fixtures.h"

namespace passpred {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Predictions = std::vector<Prediction>;

TEST(Sky, BrightnessFollowsRangePhaseAndAir) {
  // The phase factor is (1 + cosine) / 2 + 0.00025, whose last term keeps the logarithm finite
  // when the cosine is -1. Ten times this range adds 5 magnitudes, and half the sine of altitude
  // adds 0.3.
  const View overhead{.RangeMiles = 621.37f, .SinAlt = 1};
  EXPECT_NEAR(magnitudeOffset(overhead, 1), -2.5 * std::log10(1.00025), 1e-5);
  EXPECT_NEAR(magnitudeOffset(overhead, -1), -2.5 * std::log10(0.00025), 1e-3);
  EXPECT_NEAR(magnitudeOffset({.RangeMiles = 6213.7f, .SinAlt = 0.5f}, 0),
              5 - 2.5 * std::log10(0.50025) + 0.3, 1e-5);
}

TEST(Sky, TheShadowEndsFortyMilesUpAndItsAxisIsDark) {
  const Site site{.Radius = 4000};
  const auto shadow = [&](float radius, double fromSun, float sunCosDec = 1) {
    return shadowAt(site, {radius, 0, 1, static_cast<float>(fromSun * kDegree)}, {0, 0, sunCosDec},
                    0);
  };
  // At 150 degrees from the Sun the shadow's wall is at 8000 miles, and light begins 34.6 above it.
  EXPECT_NEAR(shadow(8034, 150).Depth, 34, 0.01);
  EXPECT_FALSE(shadow(8034, 150).Lit);
  EXPECT_TRUE(shadow(8035, 150).Lit);
  // Only 30 degrees from the Sun there is no shadow wall, so the depth is the height above ground,
  // 4500 - 4000.
  EXPECT_EQ(shadow(4500, 30).Depth, 500);
  // A cosine just above 1 imitates rounding that carries the angle's cosine past -1. The result
  // must be minus infinity and unlit, not NaN.
  EXPECT_THAT(shadow(4500, 180, 1.000001f), testing::FieldsAre(-INFINITY, false));
}

TEST(Sky, PrecessionCarriesAStarBackToItsCataloguePlace) {
  // Betelgeuse: 5 h 55 min 10.3 s, +7.407 in 2000; 5 h 52 min 27.8 s, +7.399 in 1950.
  const RunState run{.PrecRaHours = 0.04268f, .PrecDecHours = 0.01856f, .Observer{}, .Sun{}};
  const float dec = 7.407 * kDegree;
  const ChartPlace star = precessed({88.793 * kDegree, dec, std::sin(dec), std::cos(dec)}, run);
  EXPECT_NEAR(star.RightAscension, 5.87439, 1e-4);
  EXPECT_NEAR(star.Declination, 7.399, 0.003);
  const ChartPlace equinox = precessed({0, 0, 0, 1}, run);
  // The equinox starts at 0 h, so going back 0.04268 h has to wrap to just under 24 h. Its
  // declination falls by 0.01856 x 15 = 0.2784 degrees.
  EXPECT_NEAR(equinox.RightAscension, 24 - 0.04268, 1e-5);
  EXPECT_NEAR(equinox.Declination, -0.2784, 1e-5);
}

TEST(Sky, MotionJustLeftOfStraightUpIsZeroNot360) {
  const auto view = [](float altitude, float azimuth) {
    return View{.SinAlt = std::sin(altitude), .CosAlt = std::cos(altitude), .Azimuth = azimuth};
  };
  // The motion is 0.1 up and 0.0005 to the left, about 359.7 degrees, which would round to 360.
  EXPECT_EQ(directionOfMotion(view(0, 1), view(0.1f, 0.9995f)), 0);
  // From azimuth 0.05 to 6.2 is a short move left across north, not a long one to the right.
  EXPECT_EQ(directionOfMotion(view(0, 0.05f), view(0, 6.2f)), 270);
}

TEST(Timing, UncertaintyGrowsWithDragAndAge) {
  // Four days and a period of 100 minutes: 400 (4 (0.1 x f + b) + c) minutes, for a drag of x.
  const struct {
    float halfNdot, eccentricity;
    double minutes;
  } cases[] = {{0.000005f, 0.01f, 0.01552}, {0.00002f, 0.01f, 0.01904}, {0.0001f, 0.01f, 0.0384},
               {0.0015f, 0.0005f, 0.366},   {0.01f, 0.01f, 1.772},      {-0.0001f, 0.01f, 0.1744},
               {0.25f, 0.01f, 29.9}};
  for (const auto& c : cases) {
    // An age of -4 is four days before the epoch, and the uncertainty must still come out
    // positive.
    EXPECT_NEAR(timeUncertainty(c.halfNdot, c.eccentricity, 100.0f / 1440, -4), c.minutes, 1e-5);
  }
  // The tenth of 1234.96 rounds up to 10 and must wrap to 0. A negative count is measured from the
  // whole number below it: -0.3 is -1 + 0.7.
  EXPECT_THAT((std::vector{revolutionTenth(1234.96f), revolutionTenth(1234.04f),
                           revolutionTenth(1234.06f), revolutionTenth(-0.3f)}),
              ElementsAre(0, 0, 1, 7));
}

/// The real satellites over Long Beach in the night of 2018 January 21.
class Passes : public ConsoleTest {
 protected:
  // The limit of 99 and the inclusion of shadowed points let nearly everything through, so that
  // each test can tighten one filter by itself.
  Passes() {
    support::writeFile("elements", support::realElementFile());
    run_.Parameters = {.Latitude = 33.7602f,
                       .Longitude = 118.1295f,
                       .EquinoxYear = 2018,
                       .MagnitudeLimit = 99,
                       .IncludeShadowed = true};
  }

  Predictions predict(const std::vector<int>& numbers = {}) {
    Predictions found;
    // The night is rebuilt on every call, so a test may change run_ between two predictions.
    const RunState night = runStateOn(run_, kJanuary2018, 22);
    const SatelliteSelection selection{numbers, ""};
    ElementSource({{"elements"}}, {}, selection, table_, console_)
        .elems([&](const ElementRecord& set) {
          predictPasses(set, run_, night, table_, [&](const Prediction& p) { found.push_back(p); });
        });
    return found;
  }

  /// The states of the points of the one high pass of the space station, as C, b and f.
  std::string highPass() {
    std::string states;
    for (const auto& [time, record] : predict({25544})) {
      // The window is 0.01 day, 14.4 minutes, either side of the pass. The letters are indexed by
      // the enum's values, so reordering the enum would mislabel the points.
      if (std::abs(time - 22.452) < 0.01) states += "Cbf"[static_cast<int>(record.PointState)];
    }
    return states;
  }

  void step(int maxSteps, float factor = 1) {
    run_.Parameters.StepThroughPass = true;
    run_.Parameters.MaxSteps = maxSteps;
    run_.Parameters.StepFactor = factor;
  }

  /// Expects the run to list just those of `all` that are `wanted`, and these to be some.
  template <typename Predicate>
  void expectOnly(const Predictions& all, Predicate wanted) {
    // The predicate is called once for each point, in listing order. One of the tests keeps state
    // between calls and depends on this.
    std::vector<double> expected;
    std::vector<double> listed;
    for (const Prediction& p : all) {
      if (wanted(p.Record)) expected.push_back(p.Time);
    }
    for (const Prediction& p : predict()) listed.push_back(p.Time);
    // If the predicate took none or all of the points, the comparison below would prove nothing
    // about the filter.
    EXPECT_THAT(expected, SizeIs(testing::AllOf(testing::Gt(0u), testing::Lt(all.size()))));
    EXPECT_EQ(listed, expected);
  }

  RunControl run_;
  MagnitudeTable table_;
};

// That pass is 42 degrees high, 250 miles up. It is above 15 degrees for 2.3 minutes on either
// side, and a step of 0.75 x 250 / 4210 radians takes 39 seconds.
TEST_F(Passes, AreSteppedToTheLimitOrDownToTheLowestAltitude) {
  EXPECT_EQ(highPass(), "C");
  step(2);
  EXPECT_EQ(highPass(), "Cbbff");
  step(kUnlimitedSteps);
  EXPECT_EQ(highPass(), "Cbbbfff");
  step(kUnlimitedSteps, 0.02f);
  // The step shrinks to 0.02 x 39 = 0.8 seconds, so the 4.6 minutes above the limit hold about 350
  // points.
  EXPECT_GT(highPass().size(), 300u);
}

TEST_F(Passes, EndWhateverTheStepFactor) {
  // The last factor steps by a whole revolution, back to the same point.
  for (const float factor : {0.0f, 1e-9f, 1e9f, 139.0f}) {
    // With no cap on the number of steps, a step of zero, or one too small to change a float
    // angle, would never reach the edge of the sky.
    step(kUnlimitedSteps, factor);
    EXPECT_EQ(highPass(), "C") << factor;
  }
}

TEST_F(Passes, SkyWindowsMayWrapThroughZero) {
  const Predictions all = predict();
  // Azimuth 300 to 60 runs through north, which the predicate writes as a cosine above 0.5.
  // Altitudes 20 to 50 are 35 give or take 15.
  run_.AltAz = {true, 20 * kDegree, 50 * kDegree, 300 * kDegree, 60 * kDegree};
  expectOnly(all, [](const PredictionRecord& r) {
    return std::abs(r.Altitude / kDegree - 35) < 15 && std::cos(r.Azimuth) > 0.5;
  });
  run_.AltAz = {true, 0, 90 * kDegree, 60 * kDegree, 120 * kDegree};
  expectOnly(all,
             [](const PredictionRecord& r) { return std::abs(r.Azimuth / kDegree - 90) < 30; });
  run_.AltAz = {};
  // Here right ascension comes first. 330 to 30 degrees is 22 h to 2 h, hence more than 10 hours
  // from 12 h; the record holds hours and degrees, the window radians.
  run_.RaDec = {true, 330 * kDegree, 30 * kDegree, 10 * kDegree, 40 * kDegree};
  expectOnly(all, [](const PredictionRecord& r) {
    return std::abs(r.RightAscension - 12) > 10 && std::abs(r.Declination - 25) < 15;
  });
}

TEST_F(Passes, FormatRHeedsNeitherBrightnessNorTheStars) {
  // With this flag the hours count from 0 h UT on the 22nd instead of from twilight.
  run_.Label.WindowFlag = 'A';
  run_.Parameters.EndHour = 6;
  const Predictions all = predict();
  run_.Format.Letter = 'R';
  run_.Parameters.MagnitudeLimit = -9;
  run_.RaDec.Active = true;
  EXPECT_GT(all.size(), 100u);
  EXPECT_EQ(predict().size(), all.size());
}

TEST_F(Passes, SteppingGoesOnThroughPointsOutsideTheWindow) {
  step(kUnlimitedSteps);
  const Predictions all = predict();
  run_.AltAz = {true, 0, 90 * kDegree, 150 * kDegree, 210 * kDegree};
  const Predictions southern = predict();
  const auto isSouthern = [](const Prediction& p) {
    return std::abs(p.Record.Azimuth / kDegree - 180) < 30;
  };
  // The step of a pass whose closest point is not listed differs by a hair.
  EXPECT_NEAR(southern.size(), std::count_if(all.begin(), all.end(), isSouthern), 3);
}

TEST_F(Passes, AnUnknownMagnitudeIsJudgedByItsEstimateAndShownAsTwenty) {
  // Taken before the table is filled, so every magnitude here is 20 plus the offset for range,
  // phase and air. The predicate subtracts the 20 to recover that offset.
  const Predictions all = predict();
  table_ =
      MagnitudeTable({{.Ncat = 20580, .RcsText = " 100"}, {.Ncat = 25544, .Magnitude = -1}}, 40000);
  run_.Parameters.MagnitudeLimit = 6;
  expectOnly(all, [](const PredictionRecord& r) {
    const std::map<int, float> known = {{20580, 1.5f}, {25544, -1}};
    const float guess = r.Ncat > 40000 ? 4 : 7;
    return (known.contains(r.Ncat) ? known.at(r.Ncat) : guess) + r.PredictedMag - 20 <= 6;
  });
  // The radar text yields 1.5 for judging the limit, yet the listed value is still built on 20.
  EXPECT_NEAR(predict({20580}).at(0).Record.PredictedMag, 21, 2);
  EXPECT_NEAR(predict({25544}).at(0).Record.PredictedMag, 0, 2);
}

TEST_F(Passes, EachSideEndsAtItsFirstPointThatIsTooFaint) {
  step(kUnlimitedSteps);
  const Predictions all = predict();
  run_.Parameters.MagnitudeLimit = 8;
  // Holds, per side, whether a point was too faint. Later points of that side stay dropped even if
  // brighter, and a faint closest point drops the whole pass. It is cleared at each closest point,
  // which is listed first.
  std::map<PassPoint, bool> ended;
  expectOnly(all, [&](const PredictionRecord& r) {
    if (r.PointState == PassPoint::kClosest) ended.clear();
    const float guess = r.Ncat > kDefaultNewestNcat ? 4 : 7;
    if (guess + r.PredictedMag - 20 > 8) ended[r.PointState] = true;
    return !ended[PassPoint::kClosest] && !ended[r.PointState];
  });
}

TEST_F(Passes, OneThatIsShadowedAtItsClosestIsListedWhereItFirstIsLit) {
  run_.Parameters.IncludeShadowed = false;
  const Predictions single = predict();
  step(kUnlimitedSteps);
  const Predictions stepped = predict();

  // Without stepping, each pass keeps the first point that stepping finds.
  Predictions firsts;
  for (const Prediction& p : stepped) {
    EXPECT_GE(p.Record.ShadowDepth, 0);
    // 0.03 day is 43 minutes, longer than a pass but shorter than a low orbit's revolution.
    const bool samePass = !firsts.empty() && firsts.back().Record.Ncat == p.Record.Ncat &&
                          std::abs(firsts.back().Time - p.Time) < 0.03;
    if (!samePass) firsts.push_back(p);
  }
  ASSERT_EQ(single.size(), firsts.size());
  std::map<PassPoint, int> kinds;
  for (std::size_t i = 0; i < single.size(); ++i) {
    EXPECT_EQ(single[i].Time, firsts[i].Time);
    ++kinds[firsts[i].Record.PointState];
  }
  // Passes that begin at their closest point, on the earlier side and on the later side must all
  // occur, or a case would go untested.
  EXPECT_THAT(kinds, SizeIs(3));
}

}  // namespace
}  // namespace passpred
