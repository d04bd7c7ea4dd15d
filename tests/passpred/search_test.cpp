// The search against a plain model: the same orbit in vectors and doubles, stepped through time.
#include <array>
#include <cmath>

#include "passpred/pass.h"
#include "passpred/revolution_search.h"
#include "passpred/sky.h"
#include "tests/passpred/fixtures.h"

namespace passpred {
namespace {

constexpr double kTurn = 360 * kDegree;
constexpr double kSecond = 1.0 / 86400;

using Vector = std::array<double, 3>;

double dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double length(const Vector& a) { return std::sqrt(dot(a, a)); }

// The z axis points to the pole. A latitude beyond 90 degrees is allowed, and the north vector of
// a site is made that way.
Vector towards(double longitude, double latitude) {
  return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
          std::sin(latitude)};
}

double degreesBetween(const Vector& a, const Vector& b) {
  // Rounding can lift the cosine of nearly parallel vectors above 1, where acos gives NaN.
  return std::acos(std::min(1.0, dot(a, b) / length(a) / length(b))) / kDegree;
}

/// What the plain model sees, in miles and radians.
struct Sighting {
  // Measured from the Earth's centre, whereas the line of sight starts at the observer.
  Vector satellite;
  Vector lineOfSight;
  double range, altitude, azimuth;
};

// The satellite is at perigee at its epoch, since the revolutions count from zero there. Half the
// rate of change of the mean motion multiplies the square of the days without a further factor of
// a half.
Vector positionAt(const ElementRecord& set, double mjd) {
  const double days = mjd - set.EpochMjd - set.EpochFraction;
  const double revolutions = (set.MeanMotion + set.HalfNdot * days) * days;
  const double e = set.Eccentricity;
  double anomaly = revolutions * kTurn;
  // Solves Kepler's equation by repeated substitution. Each round shrinks the error by at least
  // the factor e, so twelve rounds are ample for the eccentricities here, at most 0.1.
  for (int i = 0; i < 12; ++i) anomaly = revolutions * kTurn + e * std::sin(anomaly);
  // 26249.041 miles is the semi-major axis at one revolution a day. At 14.5 a day it is divided by
  // 5.946, giving about 4414 miles.
  const double radius = 26249.041 / std::pow(set.MeanMotion, 2.0 / 3) * (1 - e * std::cos(anomaly));
  // The angle from the node: perigee plus true anomaly. The rates of perigee and node are radians
  // per revolution, not per day.
  const double u = set.ArgPerigee + set.PerigeeRate * revolutions +
                   std::atan2(std::sqrt(1 - e * e) * std::sin(anomaly), std::cos(anomaly) - e);
  const double node = set.NodeRa + set.NodeRate * revolutions;
  const double across = std::sin(u) * std::cos(set.Inclination);
  return {radius * (std::cos(u) * std::cos(node) - across * std::sin(node)),
          radius * (std::cos(u) * std::sin(node) + across * std::cos(node)),
          radius * std::sin(u) * std::sin(set.Inclination)};
}

/// A night at one site, for both the search and the plain model.
struct Night {
  ElementRecord set;
  RunControl run;
  // Worked out from run at the end of the constructor. Later changes to run reach predictPasses
  // directly but do not alter this.
  RunState state;

  Night(float latitude, float westLongitude, double inclination, float motion, float eccentricity) {
    set = {.SatName = "",
           .Ncat = 1,
           .EpochMjd = kJanuary2018 + 20,
           .EpochFraction = 0.3f,
           .NodeRa = 2,
           .ArgPerigee = 1,
           .MeanMotion = motion,
           .HalfNdot = 0.0001f,
           .Inclination = static_cast<float>(inclination * kDegree),
           .Eccentricity = eccentricity,
           .NodeRate = -0.004f,
           .PerigeeRate = 0.003f};
    run.Parameters = {.EndHour = 96,
                      .Latitude = latitude,
                      .Longitude = westLongitude,
                      .EquinoxYear = 2018,
                      .MagnitudeLimit = 99,
                      .IncludeShadowed = true};
    // Counts the hours from 0 h UT, so the 96 hours run from day 19 to day 23 and lie on both
    // sides of the epoch at 20.3.
    run.Label.WindowFlag = 'A';
    run.Listing.Miles = true;
    state = runStateOn(run, kJanuary2018, 19);
  }

  std::vector<Prediction> predictions() const {
    std::vector<Prediction> found;
    predictPasses(set, run, state, {}, [&](Prediction p) { found.push_back(std::move(p)); });
    return found;
  }

  Sighting sight(double time) const {
    const double mjd = kJanuary2018 + time;
    const double sidereal =
        (280.46061837 + 360.98564736629 * (mjd - 51544.5) - run.Parameters.Longitude) * kDegree;
    // Up follows the Earth's radius through the latitude held in the state, not the one in the
    // parameters, so that the model stands where the search does.
    const Vector up = towards(sidereal, state.Observer.Latitude);
    // A quarter turn further along the same meridian is the horizontal direction north: for
    // latitude 34 it is the vector at 124.
    const Vector north = towards(sidereal, state.Observer.Latitude + kTurn / 4);
    const Vector east = towards(sidereal + kTurn / 4, 0);
    const Vector satellite = positionAt(set, mjd);
    Vector line;
    for (int i = 0; i < 3; ++i) line[i] = satellite[i] - state.Observer.Radius * up[i];
    return {satellite, line, length(line), std::asin(dot(line, up) / length(line)),
            std::atan2(dot(line, east), dot(line, north))};
  }

  /// The times of least range, to five seconds, of the passes higher than `degrees`.
  std::vector<double> closestApproaches(double degrees) const {
    // The least range is taken at a sample, so a time found here can be off by up to this step.
    constexpr double kStep = 5 * kSecond;
    std::vector<double> times;
    Sighting last = sight(state.WindowStart);
    // Starts false, so a satellite already receding when the window opens is not counted as a
    // pass.
    bool nearing = false;
    for (double time = state.WindowStart + kStep; time < state.WindowEnd; time += kStep) {
      const Sighting now = sight(time);
      // A minimum shows only one sample late, when the range stops falling. The altitude and time
      // recorded are therefore those of the previous sample.
      const bool wasNearing = std::exchange(nearing, now.range < last.range);
      if (wasNearing && !nearing && last.altitude > degrees * kDegree)
        times.push_back(time - kStep);
      last = now;
    }
    return times;
  }
};

std::vector<double> timesOf(const std::vector<Prediction>& predictions) {
  std::vector<double> times;
  for (const Prediction& prediction : predictions) times.push_back(prediction.Time);
  return times;
}

// Fifteen seconds cover the five-second grid and the small differences between the two models.
auto hasTimeNear(double time) { return testing::Contains(testing::DoubleNear(time, 15 * kSecond)); }

struct Geometry {
  const char* name;
  // Degrees, with west positive, so -151 is a site in the east. Values above 180 are allowed.
  float latitude, westLongitude;
  double inclination;
};

// GoogleTest finds this by argument-dependent lookup and uses it in messages. Without it, the
// parameter would be printed as raw bytes.
void PrintTo(const Geometry& geometry, std::ostream* out) { *out << geometry.name; }

class Search : public testing::TestWithParam<Geometry> {};

TEST_P(Search, FindsEveryPassThatSteppingThroughTimeFinds) {
  const Geometry& g = GetParam();
  const Night night(g.latitude, g.westLongitude, g.inclination, 14.5f, 0.001f);
  const std::vector<Prediction> found = night.predictions();
  // The run lists passes above 15 degrees. Those above 16 must be found, and there may be no more
  // than the model has above 14, so borderline passes cannot fail the test while duplicates can.
  const std::vector<double> expected = night.closestApproaches(16);
  ASSERT_GE(expected.size(), 4u);
  EXPECT_LE(found.size(), night.closestApproaches(14).size());
  for (const double time : expected) EXPECT_THAT(timesOf(found), hasTimeNear(time));
  for (const auto& [time, record] : found) {
    const Sighting truth = night.sight(time);
    EXPECT_NEAR(record.RangeMiles, truth.range, 2);
    // Comparing directions as vectors avoids the jump of azimuth at north and its rapid swing near
    // the zenith.
    EXPECT_LT(degreesBetween(towards(record.Azimuth, record.Altitude),
                             towards(truth.azimuth, truth.altitude)),
              0.2);
  }
}

// In the cases beyond the track, the ground below the satellite never reaches the site: an
// inclination of 65, or 180 - 115, stops five degrees short of latitude 70.
INSTANTIATE_TEST_SUITE_P(
    , Search,
    testing::Values(Geometry{"North", 34, 118, 51.6}, Geometry{"South", -34, -151, 51.6},
                    Geometry{"Equator", 0, 78, 51.6}, Geometry{"Retrograde", 34, 118, 98},
                    Geometry{"RetrogradeInTheSouth", -45, -170, 120}, Geometry{"Polar", 52, 0, 90},
                    Geometry{"Arctic", 70, -19, 82}, Geometry{"ArcticBeyondTheTrack", 70, -19, 65},
                    Geometry{"AntarcticBeyondARetrogradeTrack", -70, 60, 115},
                    Geometry{"LongitudeBeyond180", 52, 350, 65}));

// Such an orbit passes in every revolution, but is looked for only within 1.2 radians of one point.
TEST(EquatorialOrbit, IsSearchedThroughASingleCrossing) {
  for (const float latitude : {0.0f, -5.0f}) {
    const Night night(latitude, 78, 0, 14.5f, 0.001f);
    const std::vector<double> passes = night.closestApproaches(15);
    const std::vector<double> found = timesOf(night.predictions());
    // A reach of 1.2 radians either way is 2.4 / 6.283, or 38 percent, of the circle. Hence only
    // the found passes are checked against the model, not the reverse.
    EXPECT_NEAR(found.size(), passes.size() * 2.4 / kTurn, 3);
    for (const double time : found) EXPECT_THAT(passes, hasTimeNear(time));
  }
}

TEST(PassPoints, AgreeWithVectorsInAllThatIsListed) {
  // At 12 revolutions a day the axis is about 5008 miles. An eccentricity of 0.1 swings the height
  // between some 550 and 1550 miles, so an error in the radius would show.
  Night night(-34, -151, 63, 12, 0.1f);
  night.run.Parameters.StepThroughPass = true;
  night.run.Parameters.MaxSteps = kUnlimitedSteps;
  const std::vector<Prediction> found = night.predictions();
  ASSERT_GT(found.size(), 30u);
  for (const auto& [time, record] : found) {
    const Sighting truth = night.sight(time);
    EXPECT_LT(
        degreesBetween(towards(record.RightAscension * 15 * kDegree, record.Declination * kDegree),
                       truth.lineOfSight),
        0.2);
    // The half allows for a height cut to whole miles: 276.9 listed as 276 becomes 276.5, within
    // the tolerance.
    EXPECT_NEAR(record.Height + 0.5, length(truth.satellite) - night.state.Observer.Radius, 1);

    // The almanac's short formula for the Sun.
    const double days = kJanuary2018 + time - 51544.5;
    const double longitude =
        (280.460 + 0.9856474 * days + 1.915 * std::sin((357.528 + 0.9856003 * days) * kDegree)) *
        kDegree;
    // Tilts the Sun's ecliptic longitude to the equator; the factors are the cosine and sine of
    // 23.44 degrees.
    const Vector sun = {std::cos(longitude), 0.91748 * std::sin(longitude),
                        0.39778 * std::sin(longitude)};
    EXPECT_NEAR(record.PhaseAngle + 0.5, 180 - degreesBetween(sun, truth.lineOfSight), 0.7);
    // Within 90 degrees of the Sun the angle is held at 90, whose sine is 1, so the depth becomes
    // the plain height. At 150 degrees the wall is at twice the Earth's radius.
    const double fromSun = std::max(90.0, degreesBetween(sun, truth.satellite)) * kDegree;
    const double depth = length(truth.satellite) - night.state.Observer.Radius / std::sin(fromSun);
    // The wall recedes to infinity opposite the Sun, where a tiny error in angle moves it far. The
    // tolerance therefore grows with the depth.
    EXPECT_NEAR(record.ShadowDepth, depth, 10 + 0.01 * std::abs(depth));

    const Sighting later = night.sight(time + kSecond);
    // The remainder removes the jump where azimuth wraps, and the cosine turns a change of azimuth
    // into true distance across the sky.
    const double right =
        std::remainder(later.azimuth - truth.azimuth, kTurn) * std::cos(truth.altitude);
    const double direction = std::atan2(right, later.altitude - truth.altitude) / kDegree;
    EXPECT_NEAR(std::remainder(record.Direction - direction, 360), 0, 1.5);
    EXPECT_NEAR(record.ElementAge, time - 20.3, 0.5);
  }
}

/// A low orbit over Long Beach in the night of 2000 June 14.
class June2000 : public testing::Test {
 protected:
  June2000() {
    run_.Parameters = {.Latitude = 33.7602f,
                       .Longitude = 118.1295f,
                       .HeightFt = 16,
                       .MagnitudeLimit = 99,
                       .IncludeShadowed = true};
    state_ = runStateOn(run_, 51695, 15);
  }

  std::vector<double> listedTimes() const {
    std::vector<double> times;
    predictPasses(set_, run_, state_, {}, [&](const Prediction& p) { times.push_back(p.Time); });
    return times;
  }

  // The epoch is day 51705.25, which is 10.25 in days from the run's base, about five days before
  // the night searched.
  ElementRecord set_{"",    1,       51705,          0.25f,   100 * kDegree, 90 * kDegree,
                     15.5f, 0.0001f, 51.6 * kDegree, 0.0005f, -0.0055836f,   0.0041761f};
  RunControl run_;
  RunState state_;
};

TEST_F(June2000, ThreePassesClearTheHorizonAndOneIsListed) {
  RevolutionSearch search = RevolutionSearch::start(set_, state_).value();
  EXPECT_EQ(search.orbit().CrossingCount, 2u);
  // From day 10.25 to 15.16 is 4.91 days, and 4.91 x 15.5 gives 76 whole revolutions.
  EXPECT_EQ(search.orbit().Crossings[1].RevNumber, 76);
  // The time until the site is again under the same part of the orbital plane. It is shorter than
  // a sidereal day because the node drifts west to meet it.
  EXPECT_NEAR(search.orbit().NodePeriod, 0.98376, 1e-5);
  // Slightly under 1 / 15.5 = 0.064516 day, because the perigee advances and less than a full
  // anomaly is needed from node to node.
  EXPECT_NEAR(search.orbit().DraconicPeriod, 0.064469, 1e-6);
  std::vector<std::array<double, 4>> points;
  do {
    if (const std::optional<float> argLat = search.closestArgLat()) {
      const OrbitPoint point = search.pointAt(*argLat);
      const View view = viewFrom(state_.Observer, search.placeOf(point));
      // In a do loop, continue still evaluates the condition, so the search moves on to the next
      // revolution.
      if (view.Altitude < 0) continue;
      points.push_back(
          {point.Time, view.Altitude / kDegree, view.Azimuth / kDegree, view.RangeMiles});
    }
  } while (search.nextRevolution());

  using testing::DoubleNear;
  const auto is = [](double time, double altitude, double azimuth, double range) {
    return testing::ElementsAre(DoubleNear(time, 1e-4), DoubleNear(altitude, 0.1),
                                DoubleNear(azimuth, 0.1), DoubleNear(range, 1));
  };
  EXPECT_THAT(points,
              testing::ElementsAre(is(15.1552, 13.4, 28.4, 807), is(15.2226, 70.5, 223.1, 276),
                                   is(15.2895, 4.0, 234.5, 1211)));
  // Altitudes 13.4 and 4.0 fall below the 15 degree limit, which leaves the middle pass.
  EXPECT_THAT(listedTimes(), testing::ElementsAre(DoubleNear(15.2226, 1e-4)));
}

TEST_F(June2000, OnlyOrbitsThatTheModelCanFollowAreSearched) {
  const struct {
    float motion, perigeeRate;
    bool searched;
  } cases[] = {{3.9f, 0, false}, {16.6f, 0, false},      {16.59f, 0, true},     {15, 7, false},
               {15, NAN, false}, {15, -INFINITY, false}, {15, 6.283185f, false}};
  // Without drag, the mean motion tested is exactly the one given in each case.
  set_.HalfNdot = 0;
  for (const auto& c : cases) {
    set_.MeanMotion = c.motion;
    set_.PerigeeRate = c.perigeeRate;
    EXPECT_EQ(RevolutionSearch::start(set_, state_).has_value(), c.searched)
        << c.motion << ' ' << c.perigeeRate;
  }
  // Restores an acceptable orbit, so that the refusal below can come only from the remote window.
  set_.PerigeeRate = 0;
  state_.WindowStart = 1e7f;
  EXPECT_FALSE(RevolutionSearch::start(set_, state_));
}

TEST_F(June2000, AFastDecayShrinksTheOrbitAndEndsTheSearch) {
  set_.HalfNdot = 0.02f;
  set_.MeanMotion = 16.2f;
  set_.Eccentricity = 0.004f;
  RevolutionSearch search = RevolutionSearch::start(set_, state_).value();
  ASSERT_TRUE(search.updateDecay(7.5f));
  // The axis shrinks by 1.2 percent. Holding the perigee in place would make the eccentricity of
  // 0.004 negative, yet 0.001 is expected.
  EXPECT_NEAR(search.orbit().Ecc, 0.001, 1e-7);
  // Half the rate is stored, so 7.5 days after the epoch the motion is 16.2 + 2 x 0.02 x 7.5 =
  // 16.5.
  EXPECT_NEAR(search.orbit().SemiMajor, 26249.041 / std::pow(16.5, 2.0 / 3), 0.01);

  // It comes down ten days after its epoch, on day 20.25.
  state_.WindowEnd = 30;
  // Listing passes down to the horizon puts the last one close to the end. The motion reaches
  // 16.6, the value refused as too fast, after 10 days.
  run_.Parameters.MinAltitudeDeg = 0;
  EXPECT_NEAR(listedTimes().back(), 19.75, 0.5);
}

TEST_F(June2000, APointHalfATurnFromTheCrossingHasATime) {
  set_.Eccentricity = set_.ArgPerigee = set_.PerigeeRate = 0;
  // A sine of 1 puts the crossing a quarter turn from the node. It must be set before the search
  // starts, which works out the crossings.
  state_.Observer.SinGeoLat = 1;
  const RevolutionSearch search = RevolutionSearch::start(set_, state_).value();
  const Crossing& crossing = search.orbit().Crossings[0];
  // The negated angle is exactly half a turn away, so either neighbour is right: -0.25 or 0.75
  // revolutions, each 0.5 from the crossing's 0.25.
  EXPECT_EQ(
      std::abs(search.pointAt(-crossing.ArgLatitude).Revolutions - crossing.RevNumber - 0.25f),
      0.5f);
}

}  // namespace
}  // namespace passpred
