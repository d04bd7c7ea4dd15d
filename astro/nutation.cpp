#include "astro/nutation.h"

#include <array>

#include "astro/angles.h"

namespace astro {
namespace {

/// An angle held as its cosine and sine, so that sums of angles cost a few products and no
/// trigonometry. The flare search needs the nutation at every step.
struct Angle {
  double cos;
  double sin;
};

Angle fromDegrees(double degrees) { return {DCOSD(degrees), DSIND(degrees)}; }

Angle operator+(const Angle& a, const Angle& b) {
  return {a.cos * b.cos - a.sin * b.sin, a.sin * b.cos + a.cos * b.sin};
}

Angle operator-(const Angle& a, const Angle& b) { return a + Angle{b.cos, -b.sin}; }

/// One term of the series, in arcseconds.
struct Term {
  Angle argument;
  double longitude;  ///< Of the argument's sine.
  double obliquity;  ///< Of its cosine.
};

}  // namespace

ObliquityTrig meanObliquity(const EphemerisTime& time) {
  const double obliquity =
      23.452294 - 0.0130125 * time.EtCent - 1.64e-6 * time.EtCent2 + 5.03e-7 * time.EtCent3;
  return {DSIND(obliquity), DCOSD(obliquity)};
}

NutationAngles NUTATION(double jdUt) {
  const double t = centuriesSince1900(jdUt);
  // Twice the mean longitudes of the Sun and the Moon, their mean anomalies, and the Moon's node.
  const Angle sun2 = fromDegrees(2 * (36000.7689 * t + 279.6967 + 0.000303 * t * t));
  const Angle moon2 = fromDegrees(2 * (481267.8831 * t + 270.4342 - 0.001133 * t * t));
  const Angle sunAnomaly = fromDegrees(35999.0498 * t + 358.4758 - 0.00015 * t * t);
  const Angle moonAnomaly = fromDegrees(477198.8491 * t + 296.1046 + 0.009192 * t * t);
  const Angle node = fromDegrees(259.1833 - 1934.142 * t + 0.002078 * t * t);

  const std::array<Term, 13> series = {{
      {sun2, -(1.2729 + 0.00013 * t), 0.5522 - 0.00029 * t},
      {node, -(17.2327 + 0.01737 * t), 9.21 + 0.00091 * t},
      {node + node, 0.2088, -0.0904},
      {moon2, -0.2037, 0.0884},
      {sunAnomaly, 0.1261 - 0.00031 * t, 0},
      {moonAnomaly, 0.0675, 0},
      {sun2 + sunAnomaly, -(0.0497 - 0.00012 * t), 0.0216},
      {moon2 - node, -0.0342, 0.0183},
      {moon2 + moonAnomaly, -0.0261, 0.0113},
      {sun2 - sunAnomaly, 0.0214, -0.0093},
      {sun2 - moon2 + moonAnomaly, -0.0149, 0},
      {sun2 - node, 0.0124, -0.0066},
      {moon2 - moonAnomaly, 0.0114, 0},
  }};
  double longitude = 0;
  double obliquity = 0;
  for (const Term& term : series) {
    longitude += term.longitude * term.argument.sin;
    obliquity += term.obliquity * term.argument.cos;
  }
  return {.NutObliq = obliquity / 3600 * DegToRad, .NutLong = longitude / 3600 * DegToRad};
}

double Instant::equationOfEquinoxes() const {
  return nutation.NutLong * RadToDeg * obliquity.CosObliq;
}

}  // namespace astro
