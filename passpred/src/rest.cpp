/*
 * Small numeric helpers that keep angles and whole parts in range.
 */
#include "passpred/src/rest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace passpred {

int wholePart(double x) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(x)) return 0;
  // Converting an out-of-range value to int is undefined, hence the clamp; a double holds both
  // limits exactly.
  return static_cast<int>(std::clamp<double>(x, Limits::min(), Limits::max()));
}

Split splitx(float x, float scale) { return {wholePart(x), (x - std::trunc(x)) * scale}; }

float mod2pi(float x) {
  // Negative angles take one turn more: -1 becomes about 5.28.
  const float turns = std::trunc(x / kTwoPi) - (x < 0 ? 1.0f : 0.0f);
  return x - turns * kTwoPi;
}

float arccos(float x) {
  if (std::abs(x) < 1) return std::acos(x);
  return x < 0 ? kPi : 0;
}

float sidtim(int mjd) {
  return splitx(static_cast<float>(mjd - kMjd1950) * kSiderealGain + 0.275249869f, 1).part;
}

}  // namespace passpred
