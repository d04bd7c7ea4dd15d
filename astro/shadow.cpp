#include "astro/shadow.h"

#include "astro/earth.h"

namespace astro {
namespace {

/// What the air does to a ray that grazes the Earth.
struct Air {
  double bending;      ///< Radians.
  double opaqueBelow;  ///< Height, earth radii.
};

constexpr Air kSummerAir = {0.00174533, 0.003135713};  // 0.1 degree, 20 km.
constexpr Air kWinterAir = {0.00349067, 0.002351785};  // 0.2 degree, 15 km.

}  // namespace

Light SUNLIT(const Vec3& source, double sourceRadius, const Vec3& satellite) {
  const double toSource = DISTANCE(source, satellite);
  if (length(source) > toSource) return Light::kLit;

  const Vec3 grazing = footOfPerpendicular({}, satellite, source);
  const double toGrazing = DISTANCE(satellite, grazing);
  const double latitude = geodeticLatitude(grazing);
  const Air& air = source.Z * latitude > 0 ? kSummerAir : kWinterAir;
  const double height = length(grazing) - FINDRHO(latitude) + toGrazing * air.bending;
  const double halfWidth = toGrazing * sourceRadius / toSource;

  if (height + halfWidth < air.opaqueBelow) return Light::kShadow;
  return height - halfWidth > air.opaqueBelow ? Light::kLit : Light::kPenumbra;
}

}  // namespace astro
