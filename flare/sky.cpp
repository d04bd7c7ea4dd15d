/*
 * Turns one satellite state at one instant into what an observer sees of it: direction, range,
 * lighting and mirror reflection. The constructor settles the local horizon, the range vector and
 * the elevation; observe() builds on those members and adds the Sun, the Moon and the mirrors
 * without changing them. The ground point is a separate step, which takes a reflection and follows
 * its ray from the same satellite position.
 */
#include "flare/sky.h"

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/shadow.h"
#include "astro/sun.h"

namespace flare {
namespace {

using astro::Light;

/// The local apparent sidereal angle at `longitude` east, both in degrees.
double siderealAngle(const SearchClock& clock, const astro::Instant& instant, double longitude) {
  const double greenwich = astro::greenwichSiderealAngle(clock.Cent0(), clock.UtAngle());
  return astro::remainder360(greenwich + longitude) + instant.equationOfEquinoxes();
}

}  // namespace

// Members are initialised in the order in which the header declares them: horizon_ needs instant_,
// way_ needs horizon_, and elevation_ needs both. Reordering the declarations would read members
// that are not built yet.
Sky::Sky(const SearchClock& clock, const astro::Site& site, const astro::SatState& satellite,
         LightSource source)
    : clock_(clock),
      satellite_(satellite),
      source_(source),
      instant_(clock.JdUt()),
      horizon_(site, siderealAngle(clock, instant_, site.Place.lon)),
      way_(horizon_.rangeTo(satellite.Pos)),
      elevation_(horizon_.elevation(way_)) {}

OutputRecord Sky::observe() const {
  const astro::SunPlace sun = WHERESUN(instant_);
  const Light sunlight = SUNLIT(sun.SunVector, astro::kSunRadius, satellite_.Pos);

  // Sunlight would drown a flare of the Moon's, so that counts only in the Earth's shadow.
  LightStatus light = LightStatus::kShadow;
  std::optional<astro::Vec3> moon;
  if (source_ == LightSource::kSun && sunlight != Light::kShadow) {
    light = sunlight == Light::kLit ? LightStatus::kSunlit : LightStatus::kPenumbra;
  } else if (source_ == LightSource::kMoon && sunlight == Light::kShadow) {
    moon = WHEREMOON(instant_, sun.longitude);
    const Light moonlight = SUNLIT(*moon, astro::kMoonRadius, satellite_.Pos);
    if (moonlight != Light::kShadow) light = LightStatus::kMoonlit;
  }

  const astro::AzEl sunInSky = XYZTOAZEL(sun.SunVector, horizon_);
  // A dark satellite skips FLARE and gets a default Reflection. When FLARE does run, `moon` holds
  // a value only in the moonlit case.
  const bool lit = light != LightStatus::kShadow;
  return {.clock = clock_,
          .way = way_,
          .Az = horizon_.azimuth(way_),
          .El = elevation_,
          .ascending = satellite_.Vel.Z > 0,
          .light = light,
          .SunAz = sunInSky.az,
          .SunEl = sunInSky.el,
          .reflection = lit ? FLARE(satellite_, way_, sun.SunVector, moon) : Reflection(),
          .ground = std::nullopt};
}

std::optional<astro::LatLon> Sky::groundPoint(const Reflection& reflection) const {
  // Without a panel there is no ray to follow, so this test comes before the intersection.
  if (reflection.Panel == MirrorPanel::kNone) return std::nullopt;
  const std::optional<astro::Vec3> hit = INTERSECT(satellite_.Pos, reflection.ray);
  if (!hit) return std::nullopt;
  return XYZTOLL(*hit, clock_.Cent0(), clock_.UtAngle());
}

}  // namespace flare
