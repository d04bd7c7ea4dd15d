#include "passpred/run_state.h"

#include <cmath>

#include "passpred/src/rest.h"

namespace passpred {
namespace {

constexpr float kEquatorialRadiusMiles = 3963.345f;
constexpr float kFeetPerMile = 5280;
constexpr float kRadiansPerHour = 0.26179937f;

/// Degrees west. East and west of the site are told apart by a sign, so 350 must become -10.
float westLongitude(const RunParameters& parameters) {
  return std::remainder(parameters.Longitude, 360.0f);
}

/// By how many days the observer's calendar is ahead of the site's solar time: none, except where
/// the date line bends.
float daysAhead(const RunControl& run) {
  const float hours = run.Zone.ZoneOffset + westLongitude(run.Parameters) / 15;
  return std::abs(hours) > 18 ? std::copysign(1.0f, hours) : 0;
}

Site siteOf(const RunParameters& parameters) {
  // A hair short of kRadiansPerDegree, which would carry a site at the pole over it.
  constexpr float kDegree = 0.01745329f;
  const float twiceLatitude = 2 * parameters.Latitude * kDegree;
  const float latitude = (parameters.Latitude - 0.1931f * std::sin(twiceLatitude)) * kDegree;
  const float seaLevel = (0.99832f + 0.001683f * std::cos(twiceLatitude)) * kEquatorialRadiusMiles;
  const float longitude = westLongitude(parameters) * kDegree;
  return {latitude, longitude, seaLevel + parameters.HeightFt / kFeetPerMile, std::sin(latitude),
          std::cos(latitude)};
}

}  // namespace

RunState runStateOn(const RunControl& run, int dayZero, int day) {
  const RunParameters& parameters = run.Parameters;
  const float centuries = static_cast<float>(dayZero - kMjd1950) / 36525 -
                          (static_cast<float>(parameters.EquinoxYear) - 1950) * 0.01f;
  RunState state;
  state.DayZero = dayZero;
  state.SiderealZero = sidtim(dayZero);
  state.PrecRaHours = centuries * 0.022348f / kRadiansPerHour;
  state.PrecDecHours = centuries * 0.009717f / kRadiansPerHour;
  state.Observer = siteOf(parameters);

  const bool absolute = run.hasAbsoluteWindow();
  const auto midnight = static_cast<float>(day) - (absolute ? 0 : daysAhead(run));
  state.SunReference = absolute ? midnight : midnight - 0.5f;
  state.Sun = sunpos(static_cast<float>(dayZero) + state.SunReference, state.Observer.Latitude,
                     state.Observer.Longitude);
  state.WindowStart =
      ((absolute ? 0 : state.Sun.EveningHour) + parameters.StartHour) / 24 + midnight;
  state.WindowEnd = ((absolute ? 0 : state.Sun.MorningHour) + parameters.EndHour) / 24 + midnight;
  return state;
}

TimeBase timeBaseOf(const RunState& state, const TimeZone& zone) {
  return {state.DayZero, state.Observer.CosGeoLat * 990.8f, state.Sun.EveningHour,
          state.Sun.MorningHour, zone};
}

}  // namespace passpred
