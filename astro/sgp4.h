// The near-Earth SGP4 model of Spacetrack Report No. 3, whose symbols the code keeps. There is no
// deep-space branch: every orbit, whatever its period, goes through the same formulas.
#pragma once

#include "astro/vec3.h"

namespace astro {

/// The mean elements of a two-line element set, in radians and minutes.
struct MeanElements {
  int EpochYear = 0;    ///< Four digits.
  double EpochDay = 0;  ///< 1.0 is 0 h UT on 1 January.
  double Ecc0 = 0;      ///< From 0 up to, but not including, 1.
  double Incl0 = 0;
  double Node0 = 0;
  double ArgPerigee0 = 0;
  double MeanAnomaly0 = 0;
  double MeanMotion0 = 0;  ///< Above 0.
  double NdotOver2 = 0;    ///< The derivatives of the mean motion come with the set, but this
  double NddotOver6 = 0;   ///< model takes its drag from Bstar alone.
  double Bstar = 0;        ///< Per earth radius.
};

/// Where a satellite is and how it moves, in the equatorial frame of its element set.
struct SatState {
  Vec3 Pos;  ///< Earth radii.
  Vec3 Vel;  ///< Earth radii per minute.
};

enum class Sgp4Code {
  kOk = 0,
  kBadElements = 1,   ///< Eccentricity or mean motion out of range.
  kDecayed = 2,       ///< Under the ground, or no longer on an ellipse.
  kDragOverflow = 3,  ///< The drag terms have outgrown all meaning.
};

struct Propagation {
  Sgp4Code code = Sgp4Code::kOk;
  SatState state = {};  ///< Only with kOk.
};

/// The orbit of one element set.
class SGP4 {
 public:
  explicit SGP4(const MeanElements& elements);

  /// The satellite `tsince` minutes after the epoch, or before it.
  Propagation propagate(double tsince) const;

 private:
  /// The mean orbit at one instant, after the secular effects of gravity and drag.
  struct Secular;
  /// The satellite in its orbit's plane, before the short-period terms.
  struct InPlane;

  void recoverMeanMotion();
  void deriveSecularRates();
  void deriveDrag();
  Secular secularAt(double t) const;
  Propagation addShortPeriodTerms(const InPlane& orbit, double node) const;

  MeanElements elements_;
  bool valid_;

  // The shape and tilt of the orbit at the epoch.
  double theta_ = 0, sinio_ = 0, x3thm1_ = 0, x1mth2_ = 0, x7thm1_ = 0, betao2_ = 0;
  double aodp_ = 0, xnodp_ = 0;
  // Gravity: secular rates and long-period coefficients.
  double xmdot_ = 0, omgdot_ = 0, xnodot_ = 0, xhdot1_ = 0, xlcof_ = 0, aycof_ = 0;
  // Drag.
  double c1_ = 0, c4_ = 0, xnodcf_ = 0, t2cof_ = 0;
  // The further drag terms that a perigee of 220 km or more takes.
  bool fullModel_ = false;
  double eta_ = 0, c5_ = 0, omgcof_ = 0, xmcof_ = 0, delmo_ = 0, sinmo_ = 0;
  double d2_ = 0, d3_ = 0, d4_ = 0, t3cof_ = 0, t4cof_ = 0, t5cof_ = 0;
};

}  // namespace astro
