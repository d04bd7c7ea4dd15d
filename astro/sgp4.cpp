/*
 * Carries a satellite's mean elements forward in time with the SGP4 drag model and yields position
 * and velocity in earth radii and minutes. The constructor does the work that does not depend on
 * time. For a given tsince, propagate takes the drifted elements from secularAt, adds the
 * long-period terms, solves Kepler's equation and leaves the short-period terms and the vectors to
 * addShortPeriodTerms. It changes no member, and trouble comes back as a code instead of a state.
 */
#include "astro/sgp4.h"

#include <optional>

#include "astro/angles.h"
#include "astro/earth.h"

namespace astro {
namespace {

using std::cos;
using std::sin;
using std::sqrt;

constexpr double square(double x) { return x * x; }
constexpr double cube(double x) { return x * x * x; }
constexpr double fourth(double x) { return square(square(x)); }

inline namespace GravityConstants {
constexpr double J2 = 0.00108262939;
constexpr double J4 = -1.61098761e-6;
constexpr double Ke = 0.07436685316871385;  // Earth radii^1.5 per minute.
}  // namespace GravityConstants

// The two heights of the model's air density.
constexpr double RefHeightKm = 120;
constexpr double kDensityHeightKm = 78;

inline namespace Sgp4Constants {
constexpr double K2 = J2 * 0.5;
constexpr double K4 = -(J4 * 0.375);
// Fourth powers are written as products, so this can be worked out at compile time.
constexpr double Qoms2t = fourth((RefHeightKm - kDensityHeightKm) / EarthRadiusKm);
constexpr double SParam = kDensityHeightKm / EarthRadiusKm + 1;
constexpr double TwoThirds = 2.0 / 3;
constexpr double J3 = -2.53215307e-6;
}  // namespace Sgp4Constants

// Positive, because J3 is negative: about 0.00468.
constexpr double kA3OverK2 = -J3 / K2;

struct Density {
  double s4;
  double qs4;
};

/// A perigee that dips into the thick air lowers the base of the density function.
Density densityFor(double perigeeKm) {
  // From 156 km down to 98 the base follows the perigee, 78 km below it, and then stays at 20. A
  // perigee of 140 km gives a base of 62. At 156 both rules give 78, so the density does not jump.
  if (perigeeKm >= 156) return {SParam, Qoms2t};
  const double s4Km = std::max(perigeeKm - kDensityHeightKm, 20.0);
  return {s4Km / EarthRadiusKm + 1, fourth((RefHeightKm - s4Km) / EarthRadiusKm)};
}

/// The eccentric anomaly E, counted from the node.
struct EccentricAnomaly {
  double sinE;
  double cosE;
  // With axn = e cos(omega) and ayn = e sin(omega), this and ecosE are e times the sine and cosine
  // of the anomaly counted from perigee.
  double esinE;
  double ecosE;
};

/// Kepler's equation for the mean argument of latitude `u`; nothing if it does not settle.
std::optional<EccentricAnomaly> solveKepler(double u, double axn, double ayn) {
  constexpr int kMostPasses = 50;  // A low orbit takes two or three.
  double anomaly = u;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const double sinE = sin(anomaly);
    const double cosE = cos(anomaly);
    const double esinE = axn * sinE - ayn * cosE;
    const double ecosE = axn * cosE + ayn * sinE;
    // A Newton step: what is left of the equation over its slope. The slope stays above zero
    // because the caller has turned away axn and ayn whose squares add up to 1 or more.
    const double delta = (u + esinE - anomaly) / (1 - ecosE);
    // The last step, too small to matter, is not applied, so the sines and cosines already at hand
    // can be returned. A NaN never passes this test and runs out the loop.
    if (std::abs(delta) <= 1e-10) return EccentricAnomaly{sinE, cosE, esinE, ecosE};
    anomaly += delta;
  }
  return std::nullopt;
}

}  // namespace

// The mean elements at one time. The drag effects stay apart as tempa, tempe and templ until
// propagate has checked and applied them.
struct SGP4::Secular {
  double xmp;    ///< Mean anomaly.
  double omega;  ///< Argument of perigee.
  double node;
  double tempa;  ///< What drag has done to the root of the semi-major axis,
  double tempe;  ///< to the eccentricity
  double templ;  ///< and to the mean longitude.
};

struct SGP4::InPlane {
  double a;      ///< Semi-major axis.
  double pl;     ///< Semi-latus rectum.
  double betal;  ///< Minor over major axis.
  double r;
  double rdot;
  // Speed across the radius, within the orbital plane.
  double rfdot;
  double sinu;  ///< Of the argument of latitude.
  double cosu;
};

SGP4::SGP4(const MeanElements& elements)
    : elements_(elements),
      valid_(elements.Ecc0 >= 0 && elements.Ecc0 < 1 && elements.MeanMotion0 > 0) {
  // A NaN eccentricity or mean motion fails the comparisons too. The derived members are then not
  // worked out, and propagate returns before it reads them.
  if (!valid_) return;
  theta_ = cos(elements.Incl0);
  sinio_ = sin(elements.Incl0);
  x3thm1_ = 3 * square(theta_) - 1;
  x1mth2_ = 1 - square(theta_);
  x7thm1_ = 7 * square(theta_) - 1;
  betao2_ = 1 - square(elements.Ecc0);
  // The order matters: the secular rates need xnodp_ and aodp_ from this call, and deriveDrag also
  // needs xhdot1_ from the rates.
  recoverMeanMotion();
  deriveSecularRates();
  deriveDrag();
}

// Takes the Earth's flattening out of the given mean motion. Kepler's law gives a first axis a1,
// delta1 measures the J2 effect there, and the corrected motion and axis follow. For a circular
// equatorial orbit with a1 = 1.06, delta1 is about 0.00145 and the motion drops by some 0.14 per
// cent.
void SGP4::recoverMeanMotion() {
  const double a1 = std::pow(Ke / elements_.MeanMotion0, TwoThirds);
  const double delta1 = 1.5 * K2 * x3thm1_ / (square(a1) * sqrt(betao2_) * betao2_);
  const double f = 1 - delta1 / 3 - square(delta1) * (1 + 134.0 / 81 * delta1);
  const double delta0 = delta1 / square(f);
  xnodp_ = elements_.MeanMotion0 / (1 + delta0);
  aodp_ = a1 * f / (1 - delta0);
}

void SGP4::deriveSecularRates() {
  const double theta2 = square(theta_);
  const double theta4 = square(theta2);
  const double betao = sqrt(betao2_);
  const double pinvsq = 1 / (square(aodp_) * square(betao2_));
  const double temp1 = 3 * K2 * pinvsq * xnodp_;
  const double temp2 = temp1 * K2 * pinvsq;
  const double temp3 = 1.25 * K4 * square(pinvsq) * xnodp_;
  xmdot_ = xnodp_ + 0.5 * temp1 * betao * x3thm1_ +
           0.0625 * temp2 * betao * (13 - 78 * theta2 + 137 * theta4);
  // The leading term vanishes where 5 cos^2 of the inclination is 1, near 63.4 degrees: below that
  // the perigee moves forward, above it backward.
  omgdot_ = -0.5 * temp1 * (1 - 5 * theta2) + 0.0625 * temp2 * (7 - 114 * theta2 + 395 * theta4) +
            temp3 * (3 - 36 * theta2 + 49 * theta4);
  // Kept apart from the full node rate because deriveDrag builds xnodcf_ on this first-order part.
  // It is negative for inclinations under 90 degrees, so the node moves west.
  xhdot1_ = -temp1 * theta_;
  xnodot_ = xhdot1_ + (0.5 * temp2 * (4 - 19 * theta2) + 2 * temp3 * (3 - 7 * theta2)) * theta_;

  // At an inclination of 180 degrees the divisor vanishes.
  xlcof_ = 0.125 * kA3OverK2 * sinio_ * (3 + 5 * theta_) / std::max(1 + theta_, 1e-12);
  aycof_ = 0.25 * kA3OverK2 * sinio_;
}

void SGP4::deriveDrag() {
  const double e0 = elements_.Ecc0;
  const double bstar = elements_.Bstar;
  // With aodp_ = 1.1 and e0 = 0.05 the perigee radius is 1.045, a height of about 287 km, enough
  // for the full model.
  const double perigeeKm = (aodp_ * (1 - e0) - 1) * EarthRadiusKm;
  const auto [s4, qs4] = densityFor(perigeeKm);

  const double xi = 1 / (aodp_ - s4);
  eta_ = aodp_ * e0 * xi;
  const double eta2 = square(eta_);
  const double eeta = e0 * eta_;
  // A perigee below s4 makes eta_ exceed 1. Without the absolute value, the power 3.5 of a
  // negative number would be NaN.
  const double psi2 = std::abs(1 - eta2);
  const double coef = qs4 * fourth(xi);
  const double coef1 = coef / std::pow(psi2, 3.5);
  const double c2 = coef1 * xnodp_ *
                    (aodp_ * (1 + 1.5 * eta2 + eeta * (4 + eta2)) +
                     0.75 * K2 * (xi / psi2) * x3thm1_ * (8 + 3 * eta2 * (8 + eta2)));
  const double oblateness =
      3 * x3thm1_ * (1 - 2 * eeta + eta2 * (1.5 - 0.5 * eeta)) -
      0.75 * x1mth2_ * (2 * eta2 - eeta * (1 + eta2)) * cos(2 * elements_.ArgPerigee0);
  c1_ = bstar * c2;
  // c4_ and c5_ leave Bstar out, and secularAt multiplies it in; c1_, omgcof_ and xmcof_ contain
  // it already.
  c4_ =
      2 * xnodp_ * coef1 * aodp_ * betao2_ *
      (eta_ * (2 + 0.5 * eta2) + e0 * (0.5 + 2 * eta2) + 2 * K2 * xi / (aodp_ * psi2) * oblateness);
  xnodcf_ = 3.5 * betao2_ * xhdot1_ * c1_;
  t2cof_ = 1.5 * c1_;

  // Under 220 km the drag stays a short polynomial in time, and secularAt does not read the
  // coefficients set below.
  fullModel_ = perigeeKm >= 220;
  if (!fullModel_) return;

  // A circular orbit has no perigee for drag to turn.
  if (e0 > 0) {
    const double c3 = coef * xi * kA3OverK2 * xnodp_ * sinio_ / e0;
    omgcof_ = bstar * c3 * cos(elements_.ArgPerigee0);
    // eeta holds e0 twice, so a zero eccentricity would divide by zero here.
    xmcof_ = -TwoThirds * coef * bstar / eeta;
  }
  c5_ = 2 * coef1 * aodp_ * betao2_ * (1 + 2.75 * (eta2 + eeta) + eeta * eta2);
  // delmo_ and sinmo_ are the values at epoch. secularAt subtracts them, so its periodic drag
  // terms start from zero at tsince 0.
  delmo_ = cube(1 + eta_ * cos(elements_.MeanAnomaly0));
  sinmo_ = sin(elements_.MeanAnomaly0);

  const double c1sq = square(c1_);
  // d2_, d3_ and d4_ go with the second, third and fourth powers of time in tempa, and grow with
  // the same powers of c1_.
  d2_ = 4 * aodp_ * xi * c1sq;
  const double temp = d2_ * xi * c1_ / 3;
  d3_ = (17 * aodp_ + s4) * temp;
  d4_ = 0.5 * temp * aodp_ * xi * (221 * aodp_ + 31 * s4) * c1_;
  t3cof_ = d2_ + 2 * c1sq;
  t4cof_ = 0.25 * (3 * d3_ + c1_ * (12 * d2_ + 10 * c1sq));
  t5cof_ = 0.2 * (3 * d4_ + 12 * c1_ * d3_ + 6 * square(d2_) + 15 * c1sq * (2 * d2_ + c1sq));
}

SGP4::Secular SGP4::secularAt(double t) const {
  const double t2 = square(t);
  Secular mean = {.xmp = elements_.MeanAnomaly0 + xmdot_ * t,
                  .omega = elements_.ArgPerigee0 + omgdot_ * t,
                  .node = elements_.Node0 + xnodot_ * t + xnodcf_ * t2,
                  .tempa = 1 - c1_ * t,
                  .tempe = elements_.Bstar * c4_ * t,
                  .templ = t2cof_ * t2};
  if (fullModel_) {
    // What the anomaly gains the perigee loses, so their sum, which propagate uses, is unchanged.
    // The cosine here needs the anomaly before the shift, the sine for tempe the one after it.
    const double shift = omgcof_ * t + xmcof_ * (cube(1 + eta_ * cos(mean.xmp)) - delmo_);
    mean.xmp += shift;
    mean.omega -= shift;
    mean.tempa -= ((d4_ * t + d3_) * t + d2_) * t2;
    mean.tempe += elements_.Bstar * c5_ * (sin(mean.xmp) - sinmo_);
    mean.templ += t2 * t * ((t5cof_ * t + t4cof_) * t + t3cof_);
  }
  return mean;
}

Propagation SGP4::propagate(double tsince) const {
  if (!valid_) return {Sgp4Code::kBadElements};

  const Secular mean = secularAt(tsince);
  // Tested before decay, so a runaway longitude keeps its own code even when tempa has gone
  // negative.
  if (std::abs(mean.templ) > 1e10) return {Sgp4Code::kDragOverflow};
  // A fallen satellite must not climb again: by the square of a negative tempa, or by periodic
  // terms that grow without bound as its orbit shrinks to a point.
  const double a = square(mean.tempa) * aodp_;
  // Drag may round the orbit off to a circle but not beyond, hence the floor at zero.
  const double e = std::max(elements_.Ecc0 - mean.tempe, 0.0);
  // With tempa = 0.9 and aodp_ = 1.1, a is 0.81 * 1.1 = 0.891, inside the Earth, so the satellite
  // counts as decayed.
  if (mean.tempa <= 0 || a < 1 || e >= 1) return {Sgp4Code::kDecayed};

  // Long-period terms.
  const double pinv = 1 / (a * (1 - square(e)));
  // The eccentricity is carried as two components from the node, which stay well defined for a
  // circular orbit, where the perigee has no direction.
  const double axn = e * cos(mean.omega);
  const double ayn = e * sin(mean.omega) + pinv * aycof_;
  const double elsq = square(axn) + square(ayn);
  // The long-period term in ayn can bring this to 1 although e is smaller; the square root and the
  // Kepler solver both need it below 1.
  if (elsq >= 1) return {Sgp4Code::kDecayed};

  const double u = FMOD2P(mean.xmp + mean.omega + xnodp_ * mean.templ + pinv * xlcof_ * axn);
  const std::optional<EccentricAnomaly> anomaly = solveKepler(u, axn, ayn);
  if (!anomaly) return {Sgp4Code::kDecayed};

  const auto [sinE, cosE, esinE, ecosE] = *anomaly;
  const double pl = a * (1 - elsq);
  const double betal = sqrt(1 - elsq);
  const double r = a * (1 - ecosE);
  const double w = esinE / (1 + betal);
  return addShortPeriodTerms({.a = a,
                              .pl = pl,
                              .betal = betal,
                              .r = r,
                              .rdot = Ke * sqrt(a) * esinE / r,
                              .rfdot = Ke * sqrt(pl) / r,
                              .sinu = a / r * (sinE - ayn - axn * w),
                              .cosu = a / r * (cosE - axn + ayn * w)},
                             mean.node);
}

// Adds the J2 ripples that run twice per revolution, hence the sines and cosines of 2u, and then
// turns radius, angles and speeds into vectors.
Propagation SGP4::addShortPeriodTerms(const InPlane& orbit, double node) const {
  const double sin2u = 2 * orbit.sinu * orbit.cosu;
  const double cos2u = 2 * square(orbit.cosu) - 1;
  const double temp1 = K2 / orbit.pl;
  const double temp2 = temp1 / orbit.pl;
  const double xn = Ke / std::pow(orbit.a, 1.5);

  const double rk =
      orbit.r * (1 - 1.5 * temp2 * orbit.betal * x3thm1_) + 0.5 * temp1 * x1mth2_ * cos2u;
  const double uk = std::atan2(orbit.sinu, orbit.cosu) - 0.25 * temp2 * x7thm1_ * sin2u;
  const double nodek = node + 1.5 * temp2 * theta_ * sin2u;
  const double ik = elements_.Incl0 + 1.5 * temp2 * theta_ * sinio_ * cos2u;
  const double rdotk = orbit.rdot - xn * temp1 * x1mth2_ * sin2u;
  const double rfdotk = orbit.rfdot + xn * temp1 * (x1mth2_ * cos2u + 1.5 * x3thm1_);

  const Vec3 toNode = {cos(nodek), sin(nodek), 0};
  const Vec3 toApex = {-toNode.Y * cos(ik), toNode.X * cos(ik), sin(ik)};
  // toNode and toApex are unit vectors at right angles in the orbital plane. At uk = 0 the
  // satellite stands at the node and moves along toApex.
  const Vec3 outward = sin(uk) * toApex + cos(uk) * toNode;
  const Vec3 forward = cos(uk) * toApex - sin(uk) * toNode;
  const SatState state = {rk * outward, rdotk * outward + rfdotk * forward};

  // One NaN or infinite component spoils the sum of squares, so a single test covers all six. It
  // is needed beside rk < 1, which is false for NaN.
  const bool finite = std::isfinite(dot(state.Pos, state.Pos) + dot(state.Vel, state.Vel));
  if (rk < 1 || !finite) return {Sgp4Code::kDecayed};
  return {Sgp4Code::kOk, state};
}

}  // namespace astro
