/*
 * Computes the Moon's place by adding periodic terms to mean values that run steadily with time.
 * meanArguments works out the slowly changing angles, sum adds up one table of terms over them,
 * and MOON combines three such sums into longitude, latitude and distance. WHEREMOON passes that
 * place on to apparentPosition for the corrections shared with the Sun.
 */
#include "astro/moon.h"

#include <array>
#include <span>

#include "astro/angles.h"

namespace astro {
namespace {

/// One periodic term: the multiples of the four mean arguments, and its coefficient in degrees.
struct Term {
  // The four multiples build one angle: the row {2, 0, -1, 0, +1.274018} stands for 1.274018 times
  // the sine of twice the elongation less the Moon's anomaly.
  int elongation;
  // Its size also picks the fading factor in sum, which has entries for 0, 1 and 2, so a row must
  // stay within -2 to 2.
  int sunAnomaly;
  int moonAnomaly;
  int latitudeArgument;
  double coefficient;
};

// clang-format off
constexpr std::array<Term, 50> kLongitudeSines = {{
    { 0,  0,  1,  0, +6.28875 }, { 2,  0, -1,  0, +1.274018}, { 2,  0,  0,  0, +0.658309},
    { 0,  0,  2,  0, +0.213616}, { 0,  1,  0,  0, -0.185596}, { 0,  0,  0,  2, -0.114336},
    { 2,  0, -2,  0, +0.058793}, { 2, -1, -1,  0, +0.057212}, { 2,  0,  1,  0, +0.05332 },
    { 2, -1,  0,  0, +0.045874}, { 0, -1,  1,  0, +0.041024}, { 1,  0,  0,  0, -0.034718},
    { 0,  1,  1,  0, -0.030465}, { 2,  0,  0, -2, +0.015326}, { 0,  0,  1,  2, -0.012528},
    { 0,  0, -1,  2, -0.01098 }, { 4,  0, -1,  0, +0.010674}, { 0,  0,  3,  0, +0.010034},
    { 4,  0, -2,  0, +0.008548}, { 2,  1, -1,  0, -0.00791 }, { 2,  1,  0,  0, -0.006783},
    {-1,  0,  1,  0, +0.005162}, { 1,  1,  0,  0, +0.005   }, { 2, -1,  1,  0, +0.004049},
    { 2,  0,  2,  0, +0.003996}, { 4,  0,  0,  0, +0.003862}, { 2,  0, -3,  0, +0.003665},
    { 0, -1,  2,  0, +0.002695}, { 2,  0, -1,  2, -0.002602}, { 2, -1, -2,  0, +0.002396},
    { 1,  0,  1,  0, -0.002349}, { 2, -2,  0,  0, +0.002249}, { 0,  1,  2,  0, -0.002125},
    { 0,  2,  0,  0, -0.002079}, { 2, -2, -1,  0, +0.002059}, { 2,  0,  1, -2, -0.001773},
    { 2,  0,  0,  2, -0.001595}, { 4, -1, -1,  0, +0.00122 }, { 0,  0,  2,  2, -0.00111 },
    {-3,  0,  1,  0, +0.000892}, { 2,  1,  1,  0, -0.000811}, { 4, -1, -2,  0, +0.000761},
    { 0, -2,  1,  0, +0.000717}, { 2,  2, -1,  0, -0.000704}, { 2,  1, -2,  0, +0.000693},
    { 2, -1,  0, -2, +0.000598}, { 4,  0,  1,  0, +0.00055 }, { 0,  0,  4,  0, +0.000538},
    { 4, -1,  0,  0, +0.000521}, {-1,  0,  2,  0, +0.000486},
}};

// The multiples of latitudeArgument are odd throughout, so the latitude changes sign when that
// argument moves on by half a turn; in the other two tables they are even. A row added to a table
// needs a larger array size too, or it will not compile.
constexpr std::array<Term, 45> kLatitudeSines = {{
    { 0,  0,  0,  1, +5.128189}, { 0,  0,  1,  1, +0.280606}, { 0,  0,  1, -1, +0.277693},
    { 2,  0,  0, -1, +0.173238}, { 2,  0, -1,  1, +0.055413}, { 2,  0, -1, -1, +0.046272},
    { 2,  0,  0,  1, +0.032573}, { 0,  0,  2,  1, +0.017198}, { 2,  0,  1, -1, +0.009267},
    { 0,  0,  2, -1, +0.008823}, { 2, -1,  0, -1, +0.008247}, { 2,  0, -2, -1, +0.004323},
    { 2,  0,  1,  1, +0.0042  }, {-2, -1,  0,  1, +0.003372}, { 2, -1, -1,  1, +0.002472},
    { 2, -1,  0,  1, +0.002222}, { 2, -1, -1, -1, +0.002072}, { 0, -1,  1,  1, +0.001877},
    { 4,  0, -1, -1, +0.001828}, { 0,  1,  0,  1, -0.001803}, { 0,  0,  0,  3, -0.00175 },
    { 0, -1,  1, -1, +0.00157 }, { 1,  0,  0,  1, -0.001487}, { 0,  1,  1,  1, -0.001481},
    { 0, -1, -1,  1, +0.001417}, { 0, -1,  0,  1, +0.00135 }, {-1,  0,  0,  1, +0.00133 },
    { 0,  0,  3,  1, +0.001106}, { 4,  0,  0, -1, +0.00102 }, { 4,  0, -1,  1, +0.000833},
    { 0,  0,  1, -3, +0.000781}, { 4,  0, -2,  1, +0.00067 }, { 2,  0,  0, -3, +0.000606},
    { 2,  0,  2, -1, +0.000597}, { 2, -1,  1, -1, +0.000492}, {-2,  0,  2, -1, +0.00045 },
    { 0,  0,  3, -1, +0.000439}, { 2,  0,  2,  1, +0.000423}, { 2,  0, -3, -1, +0.000422},
    { 2,  1, -1,  1, -0.000367}, { 2,  1,  0,  1, -0.000353}, { 4,  0,  0,  1, +0.000331},
    { 2, -1,  1,  1, +0.000317}, { 2, -2,  0, -1, +0.000306}, { 0,  0,  1,  3, -0.000283},
}};

// These go with cosines, so reversing the signs of all four multiples in a row changes nothing.
// The first row adds 0.051818 when the Moon's anomaly is 0, where the Moon is near, and takes as
// much away at 180, where it is far.
constexpr std::array<Term, 30> kParallaxCosines = {{
    { 0,  0,  1,  0, +0.051818}, { 2,  0, -1,  0, +0.009531}, { 2,  0,  0,  0, +0.007843},
    { 0,  0,  2,  0, +0.002824}, { 2,  0,  1,  0, +0.000857}, { 2, -1,  0,  0, +0.000533},
    { 2, -1, -1,  0, +0.000401}, { 0, -1,  1,  0, +0.00032 }, { 1,  0,  0,  0, -0.000271},
    { 0,  1,  1,  0, -0.000264}, { 0,  0, -1,  2, -0.000198}, { 0,  0,  3,  0, +0.000173},
    { 4,  0, -1,  0, +0.000167}, { 0,  1,  0,  0, -0.000111}, { 4,  0, -2,  0, +0.000103},
    {-2,  0,  2,  0, -0.000084}, { 2,  1,  0,  0, -0.000083}, { 2,  0,  2,  0, +0.000079},
    { 4,  0,  0,  0, +0.000072}, { 2, -1,  1,  0, +0.000064}, { 2,  1, -1,  0, -0.000063},
    { 1,  1,  0,  0, +0.000041}, { 0, -1,  2,  0, +0.000035}, {-2,  0,  3,  0, -0.000033},
    { 1,  0,  1,  0, -0.00003 }, {-2,  0,  0,  2, -0.000029}, { 0,  1,  2,  0, -0.000029},
    { 2, -2,  0,  0, +0.000026}, {-2,  0,  1,  2, -0.000023}, { 4, -1, -1,  0, +0.000019},
}};
// clang-format on

/// The mean arguments of the Moon's motion, in degrees.
struct Arguments {
  double longitude;
  // The Moon's mean longitude less the Sun's; its rate is 481267.8831 - 36000.7689 = 445267.1142
  // degrees a century.
  double elongation;
  double sunAnomaly;
  double moonAnomaly;
  // The Moon's mean longitude less its node, as the constants show: 270.434164 - 259.183275 =
  // 11.250889.
  double latitudeArgument;
  double node;
  // The node plus an offset that itself changes slowly. It acts on the latitude alone, through
  // latitudeArgument and the scale in MOON.
  double shiftedNode;
  double eccentricityFactor;  ///< The eccentricity of the Earth's orbit over that of 1900.
};

// The fast linear parts lose their whole turns before the small terms are added, which keeps the
// sums small. For t = 1 the longitude's 481267.8831 leaves 307.8831, and with the other terms
// 578.316, reduced to 218.316. A negative t leaves a negative rest, which the outer FMOD360 lifts
// into [0, 360).
Arguments meanArguments(const EphemerisTime& time) {
  const auto [days, t, t2, t3] = time;
  const double node = 259.183275 - 1934.142 * t + 0.002078 * t2 + 0.0000022 * t3;
  Arguments mean = {
      .longitude =
          FMOD360(remainder360(481267.8831 * t) + 270.434164 - 0.001133 * t2 + 0.0000019 * t3),
      .elongation =
          FMOD360(remainder360(445267.1142 * t) + 350.737486 - 0.001436 * t2 + 0.0000019 * t3),
      .sunAnomaly = FMOD360(35999.0498 * t + 358.475833 - 0.00015 * t2 - 0.0000033 * t3),
      .moonAnomaly =
          FMOD360(remainder360(477198.8491 * t) + 296.104608 + 0.009192 * t2 + 0.0000144 * t3),
      .latitudeArgument =
          FMOD360(remainder360(483202.0251 * t) + 11.250889 - 0.003211 * t2 - 0.0000003 * t3),
      .node = node,
      .shiftedNode = node + (275.05 - 2.3 * t),
      .eccentricityFactor = 1 - 0.002495 * t - 0.00000752 * t2};

  // Three slow inequalities act on the arguments themselves.
  const double longPeriod = DSIND(51.2 + 20.2 * t);
  // This shift belongs to the Moon's own motion, so it enters the four arguments that contain its
  // longitude, and not the Sun's anomaly.
  const double venus = 0.003964 * DSIND(346.56 + 132.87 * t - 0.0091731 * t2);
  const double sinNode = DSIND(node);
  // The corrections come after the reduction, so an argument may end slightly outside [0, 360).
  // That does no harm: the series take sines and cosines, and lambda need not be reduced.
  mean.longitude += 0.000233 * longPeriod + venus + 0.001964 * sinNode;
  mean.elongation += 0.002011 * longPeriod + venus + 0.001964 * sinNode;
  mean.sunAnomaly -= 0.001778 * longPeriod;
  mean.moonAnomaly += 0.000817 * longPeriod + venus + 0.002541 * sinNode;
  mean.latitudeArgument += venus - 0.024691 * sinNode - 0.004328 * DSIND(mean.shiftedNode);
  return mean;
}

// Adds up one table; `wave` must be the function its coefficients belong to, DSIND for longitude
// and latitude, DCOSD for the parallax. The result is in degrees.
double sum(std::span<const Term> series, double (*wave)(double degrees), const Arguments& mean) {
  // A term fades with the eccentricity of the Earth's orbit, once for each Sun's anomaly in it.
  const double e = mean.eccentricityFactor;
  const std::array fading = {1.0, e, e * e};
  double total = 0;
  for (const Term& term : series) {
    const double argument = term.elongation * mean.elongation + term.sunAnomaly * mean.sunAnomaly +
                            term.moonAnomaly * mean.moonAnomaly +
                            term.latitudeArgument * mean.latitudeArgument;
    // The sign of the multiple does not matter for the fading: rows with -2 and +2 both take e *
    // e, about 0.995 at t = 1.
    total += term.coefficient * fading[std::abs(term.sunAnomaly)] * wave(argument);
  }
  return total;
}

}  // namespace

EclipticPlace MOON(const EphemerisTime& time) {
  const Arguments mean = meanArguments(time);
  // Stretches or shrinks the latitude by at most 0.0005418 of itself, less than 0.003 degree at a
  // latitude of 5 degrees.
  const double latitudeScale =
      1 - 0.0004664 * DCOSD(mean.node) - 0.0000754 * DCOSD(mean.shiftedNode);
  const double parallax = 0.950724 + sum(kParallaxCosines, DCOSD, mean);
  // The parallax is the angle that the Earth's equatorial radius fills as seen from the Moon, so
  // one over its sine is the distance in earth radii. The mean value, 0.950724 degree, gives about
  // 60.27.
  return {.lambda = mean.longitude + sum(kLongitudeSines, DSIND, mean),
          .beta = sum(kLatitudeSines, DSIND, mean) * latitudeScale,
          .distance = 1 / DSIND(parallax)};
}

Vec3 WHEREMOON(const Instant& instant, const SunLongitudeTrig& sun) {
  return apparentPosition(MOON(instant.time), instant, sun);
}

}  // namespace astro
