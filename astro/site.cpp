/*
 * Finds where an object stands in an observer's sky, refraction included. Site works out once what
 * depends on the place alone, Horizon adds the direction of the meridian at one instant, and
 * rangeTo gives the vector that both angles are taken from. Azimuth stays geometric, while
 * elevation passes through APPARENT_ELEV, which chooses a table or a formula by the height above
 * the dipped horizon.
 */
#include "astro/site.h"

#include <array>
#include <span>

#include "astro/angles.h"

namespace astro {
namespace {

/// Both tables go by the geometric elevation above the dipped horizon, and hold degrees.
namespace RefractionTable {

/// The refraction at 5, 6, ... 30 degrees.
constexpr std::array<float, 26> kRefraction = {
    0.1611f,  0.1358f,  0.1208f,  0.1072f,  0.09611f, 0.08697f, 0.07936f, 0.07292f, 0.06736f,
    0.06256f, 0.05833f, 0.05461f, 0.05131f, 0.04833f, 0.04567f, 0.04325f, 0.04106f, 0.03903f,
    0.03717f, 0.03544f, 0.03386f, 0.03239f, 0.03103f, 0.02975f, 0.02856f, 0.02742f};

/// The apparent elevation at -1, -0.5, ... 5 degrees.
constexpr std::array<float, 13> kApparent = {-0.4358f, 0.053011f, 0.47402f, 0.90985f, 1.3564f,
                                             1.815f,   2.2782f,   2.7494f,  3.2238f,  3.7034f,
                                             4.1853f,  4.6706f,   5.1568f};

}  // namespace RefractionTable

/// The value of `table` at `index`, which lies between its first entry and its last, inclusive.
double interpolate(std::span<const float> table, float index) {
  // The last entry has no neighbour above it, so the lower one stops at size - 2: index 25 of the
  // 26 refractions uses entries 24 and 25 with a fraction of 1.
  const std::size_t below = std::min(static_cast<std::size_t>(index), table.size() - 2);
  const double low = table[below];
  return low + (table[below + 1] - low) * (index - static_cast<float>(below));
}

}  // namespace

// Each initialiser may use only members declared before it. Below the ellipsoid SiteDist is less
// than Rho, and std::max then holds the ratio at 1, so the dip is 0 instead of NaN.
Site::Site(const LatLon& where, double altitude)
    : Place(where),
      Alt(altitude),
      GeocLat(geocentricLatitude(where.lat)),
      Rho(FINDRHO(where.lat)),
      SiteDist(Rho + altitude / (1000 * EarthRadiusKm)),
      SiteZ(SiteDist * DSIND(GeocLat)),
      SiteAxis(SiteDist * DCOSD(GeocLat)),
      SinLat(DSIND(where.lat)),
      CosLat(DCOSD(where.lat)),
      HorizonDip(-std::acos(Rho / std::max(Rho, SiteDist)) * RadToDeg) {}

double APPARENT_ELEV(const Site& site, double elevation) {
  if (site.Alt >= 30000) return elevation;
  const auto h = static_cast<float>(elevation - site.HorizonDip);
  // With a dipped horizon h can pass 90 near the zenith; the clamp then makes the refraction 0,
  // not negative.
  if (h > 30) return elevation + 0.01581 * std::tan(std::max(90.0 - h, 0.0) * DegToRad);
  if (h >= 5) return elevation + interpolate(RefractionTable::kRefraction, h - 5);
  // This table holds whole elevations, not corrections, measured from the dipped horizon, hence
  // the dip added back. Entries are half a degree apart: h = 0 gives index 2, or 0.47402.
  if (h >= -1) return interpolate(RefractionTable::kApparent, (h + 1) * 2) + site.HorizonDip;
  // Continues the table's lowest entry without a jump, as -1 + 0.5642 = -0.4358.
  return elevation + 0.5642f;
}

Horizon::Horizon(const Site& site, double theta)
    : site_(site), meridian_{DCOSD(theta), DSIND(theta), 0} {}

TopoRange Horizon::rangeTo(const Vec3& position) const {
  const Vec3 range = position - (site_.SiteAxis * meridian_ + Vec3{0, 0, site_.SiteZ});
  return {range, length(range)};
}

double Horizon::azimuth(const TopoRange& way) const {
  // The Z of this product is the part of the range along (-sin theta, cos theta, 0), which is due
  // east.
  const double east = CROSSPRODUCT(meridian_, way.Range).Z;
  const double north = way.Range.Z * site_.CosLat - dot(way.Range, meridian_) * site_.SinLat;
  return polarAngle(east, north);
}

double Horizon::elevation(const TopoRange& way) const {
  const double up = way.Range.Z * site_.SinLat + dot(way.Range, meridian_) * site_.CosLat;
  return APPARENT_ELEV(site_, arcSine(up / way.RangeLen) * RadToDeg);
}

AzEl XYZTOAZEL(const Vec3& position, const Horizon& horizon) {
  const TopoRange way = horizon.rangeTo(position);
  return {horizon.azimuth(way), horizon.elevation(way)};
}

}  // namespace astro
