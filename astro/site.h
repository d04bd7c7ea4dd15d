// The sky as an observer sees it: horizon, azimuth, elevation and refraction.
#pragma once

#include "astro/earth.h"
#include "astro/vec3.h"

namespace astro {

/// An observer's place, with all that follows from it alone.
struct Site {
  /// `altitude` is in metres above the ellipsoid.
  Site(const LatLon& where, double altitude);

  const LatLon Place;
  const double Alt;       ///< Metres.
  const double GeocLat;   ///< Geocentric latitude, degrees.
  const double Rho;       ///< Radius of the ellipsoid under the site, earth radii.
  const double SiteDist;  ///< Distance from the Earth's centre, earth radii.
  const double SiteZ;     ///< Distance north of the equator's plane, earth radii.
  const double SiteAxis;  ///< Distance from the Earth's axis, earth radii.
  const double SinLat;    ///< Sine and cosine of the geodetic latitude, which gives the vertical.
  const double CosLat;
  const double HorizonDip;  ///< Degrees, never above 0.
};

/// The elevation at which `site` sees what stands at the geometric `elevation`, both in degrees
/// above the astronomical horizon. From 30 km up there is no refraction.
double APPARENT_ELEV(const Site& site, double elevation);

/// The way from the observer to an object.
struct TopoRange {
  Vec3 Range;
  double RangeLen = 0;  ///< Earth radii.
};

/// The horizon of a site at one instant.
class Horizon {
 public:
  /// `theta` is the local apparent sidereal angle in degrees. `site` must outlive the horizon.
  Horizon(const Site& site, double theta);

  /// The way to the geocentric `position`.
  TopoRange rangeTo(const Vec3& position) const;

  /// Degrees from north through east.
  double azimuth(const TopoRange& way) const;

  /// Degrees, with refraction.
  double elevation(const TopoRange& way) const;

 private:
  const Site& site_;
  Vec3 meridian_;  ///< Where the site's meridian cuts the equator, as a unit vector.
};

struct AzEl {
  double az = 0;  ///< Degrees from north through east.
  double el = 0;  ///< Degrees, with refraction.
};

/// Where the geocentric `position` appears above `horizon`.
AzEl XYZTOAZEL(const Vec3& position, const Horizon& horizon);

}  // namespace astro
