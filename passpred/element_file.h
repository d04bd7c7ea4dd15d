// Two-line element sets, read into the form that the revolution search needs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/console.h"
#include "platform/text_file.h"

namespace passpred {

/// Orbits of this many revolutions a day, or fewer, are beyond the orbit model.
constexpr float kSlowestMotion = 4;

/// One element set, referred to the last perigee passage before its epoch. Angles are radians.
struct ElementRecord {
  std::string SatName;      ///< From the name line, or else the international designator.
  int Ncat = 0;             ///< The catalogue number.
  int EpochMjd = 0;         ///< The Modified Julian Day of the set's epoch.
  float EpochFraction = 0;  ///< Days from 0 h UT of that day to the perigee; can be negative.
  float NodeRa = 0;
  float ArgPerigee = 0;
  float MeanMotion = 0;  ///< Revolutions a day.
  float HalfNdot = 0;    ///< Half the daily change of the mean motion.
  float Inclination = 0;
  float Eccentricity = 0;
  float NodeRate = 0;     ///< Radians a revolution.
  float PerigeeRate = 0;  ///< Radians a revolution.
};

/// How the Earth's oblateness turns an orbit, in turns a revolution.
struct SecularRates {
  float node = 0;
  float perigee = 0;
};

/// The secular rates of an orbit with that `inclination` in radians and semi-major axis in km.
SecularRates dradw(float inclination, float semiMajorKm, float eccentricity);

/// Tells by its catalogue number whether a satellite is wanted.
using NcatFilter = std::function<bool(int)>;

/// An open element file.
class ElementFile {
 public:
  /// Only the satellites that `isWanted` are read in full; errors go to `console`.
  ElementFile(platform::TextReader file, NcatFilter isWanted, platform::Console& console)
      : file_(std::move(file)), isWanted_(std::move(isWanted)), console_(console) {}

  /// The next set of a wanted satellite that the orbit model can follow; nothing at the end of the
  /// file. A set with a bad field is reported on the console and passed over.
  std::optional<ElementRecord> elems2();

 private:
  std::optional<ElementRecord> readLine1(const std::string& line,
                                         const std::optional<std::string>& name);
  std::optional<ElementRecord> readLine2(const std::string& line, ElementRecord set);
  std::nullopt_t formatError();

  platform::TextReader file_;
  NcatFilter isWanted_;
  platform::Console& console_;
  bool errorFileShown_ = false;
};

}  // namespace passpred
