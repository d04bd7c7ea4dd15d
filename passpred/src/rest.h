// Angles, whole parts and sidereal time, in single precision like the whole pass predictor.
#pragma once

#include <numbers>

namespace passpred {

/// Parts of the circle, and the factors between the units of angle.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kHoursPerRadian = 3.8197186f;

/// What sidereal time gains on UT, in turns a day.
constexpr float kSiderealGain = 0.00273790932f;

/// The Modified Julian Day number of 1950 January 0.
constexpr int kMjd1950 = 33281;

/// `x` truncated toward zero. Beyond the range of an int it is the nearest int, and 0 when `x` is
/// not a number.
int wholePart(double x);

/// A number taken apart at its point.
struct Split {
  int whole = 0;   ///< As wholePart gives it.
  float part = 0;  ///< The scaled fraction, with the sign of the number.
};

/// The whole part of `x`, and its fraction times `scale`.
Split splitx(float x, float scale);

/// `x`, less one `step` when it has reached `limit`.
constexpr float wrapdn(float x, float limit, float step) { return x >= limit ? x - step : x; }

/// The angle `x` brought into 0 to 2 pi. A negative whole number of turns gives 2 pi.
float mod2pi(float x);

/// The arc cosine in radians, always a number: 0 or pi where rounding has put `x` outside -1 to 1.
float arccos(float x);

/// Greenwich sidereal time at 0 h UT of the Modified Julian Day `mjd`, as a fraction of a turn.
float sidtim(int mjd);

}  // namespace passpred
