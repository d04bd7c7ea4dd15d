// How a satellite looks from the site. Units are those of run_state.h.
#pragma once

#include "passpred/revolution_search.h"
#include "passpred/run_state.h"
#include "passpred/sun.h"

namespace passpred {

/// A satellite's place over the horizon, without refraction.
struct View {
  float Height = 0;  ///< Its distance from the Earth's centre less the site's.
  float RangeMiles = 0;
  float SinAlt = 0;
  float CosAlt = 0;
  float Altitude = 0;
  float CosAzimuth = 0;
  float Azimuth = 0;  ///< 0 to 2 pi, from north through east.
};

/// A satellite's place among the stars, of date.
struct StarPlace {
  float Ra = 0;  ///< 0 to 2 pi.
  float Dec = 0;
  float SinDec = 0;
  float CosDec = 0;
};

/// The same in a star chart's terms.
struct ChartPlace {
  float RightAscension = 0;  ///< 0 to 24 hours.
  float Declination = 0;     ///< Degrees.
};

/// A satellite and the Earth's shadow, which is taken to be a cylinder.
struct Shadow {
  float Depth = 0;  ///< Height above the shadow: negative inside, down to minus infinity.
  bool Lit = false;
};

/// The view from `site` of a satellite at `place`.
View viewFrom(const Site& site, const SatellitePlace& place);

/// Greenwich sidereal time at `time`, in radians and not reduced.
float siderealAngle(const RunState& run, float time);

/// The light on a satellite at `place`, at the Greenwich sidereal time `sidereal`.
Shadow shadowAt(const Site& site, const SatellitePlace& place, const SunPlace& sun, float sidereal);

/// The stars behind `view` at the Greenwich sidereal time `sidereal`.
StarPlace starPlaceOf(const Site& site, const View& view, float sidereal);

/// `place` carried to the equinox of `run`.
ChartPlace precessed(const StarPlace& place, const RunState& run);

/// The cosine of the angle at the satellite between the Sun and the observer: 1 when fully lit.
float cosPhaseAngle(const StarPlace& place, const SunPlace& sun);

/// What range, phase and the air add to a satellite's intrinsic magnitude.
float magnitudeOffset(const View& view, float cosPhase);

/// The direction of the motion from one view `to` the next, 0 to 359 degrees: 0 is straight up and
/// 90 is level, to the right.
int directionOfMotion(const View& from, const View& to);

/// Whether `angle` lies between `from` and `to`, going through 0 unless `to` is the greater.
bool isWithinArc(float angle, float from, float to);

}  // namespace passpred
