#pragma once

#include <optional>

#include "astro/nutation.h"
#include "astro/sgp4.h"
#include "astro/site.h"
#include "flare/report_line.h"

namespace flare {

/// One satellite in the observer's sky at one instant. Its elevation is always wanted; the Sun,
/// the Moon and the mirrors are worked out only when asked for.
class Sky {
 public:
  /// `site` must outlive the sky.
  Sky(const SearchClock& clock, const astro::Site& site, const astro::SatState& satellite,
      LightSource source);

  /// Degrees, with refraction.
  double elevation() const { return elevation_; }

  /// Everything about the step but its ground point.
  OutputRecord observe() const;

  /// Where `reflection` falls on the Earth, if it does.
  std::optional<astro::LatLon> groundPoint(const Reflection& reflection) const;

 private:
  SearchClock clock_;
  astro::SatState satellite_;
  LightSource source_;
  astro::Instant instant_;
  astro::Horizon horizon_;
  astro::TopoRange way_;
  double elevation_;
};

}  // namespace flare
