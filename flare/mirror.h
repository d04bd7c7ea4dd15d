// The three antenna panels of an Iridium satellite as mirrors, and how bright they shine.
#pragma once

#include <optional>

#include "astro/sgp4.h"
#include "astro/site.h"
#include "astro/vec3.h"

namespace flare {

/// Each has the letter by which the report names it.
enum class MirrorPanel : char { kNone = '-', kFront = 'F', kLeft = 'L', kRight = 'R' };

/// The magnitude of what does not shine.
constexpr double kNoMagnitude = 99.9f;

/// What the best-placed panel sends towards the observer. The defaults are for no lit panel.
struct Reflection {
  MirrorPanel Panel = MirrorPanel::kNone;
  double MirrorAngle = 360;       ///< From the reflected ray to the observer, degrees.
  double Mag = kNoMagnitude;      ///< As the observer sees it.
  double StdMag = kNoMagnitude;   ///< From 1000 km, with the panel facing the observer squarely.
  double PeakMag = kNoMagnitude;  ///< At the centre of the spot, from the observer's range.
  astro::Vec3 ray = {};           ///< The direction of the reflected ray.
};

/// The reflection that passes closest to the observer, from whom `way` leads to `satellite`. The
/// light is the Moon's when `moon` is given, else the Sun's; it is taken to reach the satellite.
Reflection FLARE(const astro::SatState& satellite, const astro::TopoRange& way,
                 const astro::Vec3& sun, const std::optional<astro::Vec3>& moon);

/// The unit vector `from` turned by `degrees` towards `towards`, a unit vector square to it.
astro::Vec3 TILTVECTOR(const astro::Vec3& from, double degrees, const astro::Vec3& towards);

/// By how many magnitudes the Moon is fainter than when full.
double MOONPHASE(const astro::Vec3& moon, const astro::Vec3& sun);

}  // namespace flare
