#include "flare/mirror.h"

#include <array>

#include "astro/angles.h"
#include "astro/earth.h"

namespace flare {
namespace {

using astro::Vec3;
using std::log10;

constexpr double kSunMagnitude = -26.72f;
constexpr double kFullMoonMagnitude = -12.7f;

/// A satellite whose lit panel is turned away shows only its body.
constexpr double kBodyMagnitude = 8;

struct Mirror {
  MirrorPanel panel;
  Vec3 normal;
};

/// The satellite flies upright with one panel ahead. The three face 120 degrees apart, each
/// looking 40 degrees down.
std::array<Mirror, 3> mirrorsOf(const astro::SatState& satellite) {
  const Vec3 ahead = UNITVECTOR(satellite.Vel);
  const Vec3 left = UNITVECTOR(CROSSPRODUCT(satellite.Pos, ahead));
  const Vec3 down = CROSSPRODUCT(left, ahead);
  return {{{MirrorPanel::kFront, TILTVECTOR(ahead, 40, down)},
           {MirrorPanel::kLeft, TILTVECTOR(TILTVECTOR(left, 30, -ahead), 40, down)},
           {MirrorPanel::kRight, TILTVECTOR(TILTVECTOR(-left, 30, -ahead), 40, down)}}};
}

/// The magnitude in sunlight `angle` degrees off the reflected ray, of a panel that faces the
/// observer squarely from 1 km.
double magnitudeOffAxis(double angle) {
  constexpr double kSunRadius = 0.25;  // Degrees.
  const double halo =
      7.611951f * log10(std::max<double>(angle + 0.016754f, 0.266754f)) - 2.631585f - 14.9f;
  if (angle >= kSunRadius) return halo;
  // Here the observer sees the Sun's disc itself in the mirror.
  return halo - 2.5 * log10(0.5862f * (1 - astro::DCOSD(539.6f * angle)) +
                            3.48966f * std::sqrt(1 - 16 * angle * angle));
}

}  // namespace

Reflection FLARE(const astro::SatState& satellite, const astro::TopoRange& way, const Vec3& sun,
                 const std::optional<Vec3>& moon) {
  const Vec3 toSource = UNITVECTOR(moon.value_or(sun) - satellite.Pos);
  const Vec3 toObserver = -way.Range / way.RangeLen;

  Reflection best;
  double facing = 0;  // The cosine of the angle at which the observer sees the best panel.
  for (const auto& [panel, normal] : mirrorsOf(satellite)) {
    const double lit = dot(toSource, normal);
    if (lit <= 0) continue;
    const Vec3 ray = UNITVECTOR(2 * lit * normal - toSource);
    const double angle = astro::arcCosine(dot(toObserver, ray)) * astro::RadToDeg;
    if (angle < best.MirrorAngle) {
      best = {.Panel = panel, .MirrorAngle = angle, .ray = ray};
      facing = dot(toObserver, normal);
    }
  }
  if (facing <= 0) {
    if (best.Panel != MirrorPanel::kNone && !moon) best.Mag = kBodyMagnitude;
    return best;
  }

  const double rangeKm = way.RangeLen * astro::EarthRadiusKm;
  const double fromAfar = -2.5 * log10(facing / (rangeKm * rangeKm));
  const double fromSource = moon ? kFullMoonMagnitude - kSunMagnitude + MOONPHASE(*moon, sun) : 0;
  const double fromNearby = magnitudeOffAxis(best.MirrorAngle) + fromSource;
  best.Mag = fromNearby + fromAfar;
  best.StdMag = fromNearby + 15;  // 5 log10 of 1000 km.
  best.PeakMag = -23.259998f + fromSource + fromAfar;
  return best;
}

Vec3 TILTVECTOR(const Vec3& from, double degrees, const Vec3& towards) {
  return astro::DCOSD(degrees) * from + astro::DSIND(degrees) * towards;
}

double MOONPHASE(const Vec3& moon, const Vec3& sun) {
  const double elongation = astro::arcCosine(dot(moon, sun) / (length(moon) * length(sun)));
  const double phase = astro::kHalfTurn - elongation;
  return 1.52f * phase + 0.038f * (phase * phase) * (phase * phase);
}

}  // namespace flare
