// Lengths as the user reads them.
#pragma once

#include <string>

#include "flare/settings.h"

namespace flare {

/// `km` in kilometres or statute miles.
constexpr double distanceIn(UnitSystem units, double km) {
  return units == UnitSystem::kEnglish ? km * 0.621371192237334 : km;
}

inline std::string distanceUnit(UnitSystem units) {
  return units == UnitSystem::kEnglish ? "mi" : "km";
}

/// Metres or feet per metre.
constexpr float altitudeFactor(UnitSystem units) {
  return units == UnitSystem::kEnglish ? 3.2808399f : 1.0f;
}

/// Two characters wide.
inline std::string altitudeUnit(UnitSystem units) {
  return units == UnitSystem::kEnglish ? "ft" : "m ";
}

}  // namespace flare
