// One step of a search, as values and as text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "astro/site.h"
#include "flare/ground_track.h"
#include "flare/mirror.h"
#include "flare/search_clock.h"
#include "flare/settings.h"

namespace flare {

/// How the report names a satellite.
struct SatelliteLabel {
  std::string IrdNumber = "   ";  ///< Three characters.
  char StatusLetter = ' ';
  int NoradNumber = 0;
};

/// The light in which a satellite can flare. With the Moon as the source, a satellite in sunlight
/// has none.
enum class LightStatus { kShadow, kPenumbra, kSunlit, kMoonlit };

/// What is known of one step at which the satellite is high enough. Few steps are ever shown, so a
/// step is kept like this and turned into text only once it belongs to a flare.
struct OutputRecord {
  SearchClock clock;
  astro::TopoRange way;
  double Az = 0;  ///< Degrees from north through east.
  double El = 0;  ///< Degrees, with refraction.
  bool ascending = false;
  LightStatus light = LightStatus::kShadow;
  double SunAz = 0;
  double SunEl = 0;
  Reflection reflection;
  std::optional<astro::LatLon> ground;  ///< Where the reflected ray meets the Earth.
};

/// A step as 118 columns of text. A character sort from the date on puts such lines in time order.
using ReportLine = std::string;
constexpr std::size_t kReportLineWidth = 118;

/// One flare as a line of the unsorted report: its maximum line alone, or its start, maximum and
/// end lines joined.
using ReportRecord = std::string;

/// A run of columns of a ReportLine, counted from 1.
struct Field {
  std::size_t first;
  std::size_t last;

  constexpr std::size_t width() const { return last - first + 1; }

  /// The first `count` columns: a number cut, not rounded, to fewer decimals.
  constexpr Field head(std::size_t count) const { return {first, first + count - 1}; }

  /// The field's text in `line`.
  std::string of(std::string_view line) const;
};

namespace field {
constexpr Field kIridium = {1, 3};
constexpr Field kStatus = {4, 4};
constexpr Field kDate = {5, 14};
constexpr Field kTime = {16, 25};
constexpr Field kAzimuth = {27, 29};
constexpr Field kElevation = {31, 32};
constexpr Field kRightAscension = {34, 38};
constexpr Field kDeclination = {40, 44};
constexpr Field kRange = {46, 51};
constexpr Field kNode = {53, 53};
constexpr Field kIllumination = {55, 57};
constexpr Field kSunAzimuth = {59, 61};
constexpr Field kSunElevation = {63, 67};
constexpr Field kPanel = {69, 69};
constexpr Field kMirrorAngle = {71, 75};
constexpr Field kMagnitude = {77, 80};
constexpr Field kPeakMagnitude = {82, 85};
constexpr Field kStandardMagnitude = {87, 90};
constexpr Field kLatitude = {92, 99};
constexpr Field kLongitude = {101, 109};
constexpr Field kDistance = {112, 115};
constexpr Field kSide = {117, 117};
constexpr Field kWeekday = {118, 118};
}  // namespace field

/// What stands for the latitude when the reflected ray misses the Earth.
constexpr std::string_view kNoLatitude = "Does not";

/// The line of `step`. Only a flare's maximum is given the `closest` point of its centre line.
ReportLine MAKELINE(const SatelliteLabel& label, const OutputRecord& step, UnitSystem units,
                    const std::optional<ClosestPoint>& closest = std::nullopt);

/// What the screen has room for of `line`: it ends in the way to the centre line where the line
/// gives that, and otherwise in the ground point.
std::string screenLine(const ReportLine& line, UnitSystem units);

}  // namespace flare
