/*
 * Turns a search step into a fixed-width line of text and cuts the shorter screen line out of that
 * text. MAKELINE formats the values with the helpers above it and places each result at the first
 * column of its Field. screenLine works from the finished characters alone, so it shows the range
 * cut rather than rounded again, and learns from the side column whether a closest point was
 * given.
 */
#include "flare/report_line.h"

#include <array>
#include <utility>

#include "astro/angles.h"
#include "flare/units.h"
#include "platform/number_format.h"
#include "platform/text.h"

namespace flare {
namespace {

using platform::formatFixed;
using platform::formatInt;
using platform::formatZeroPadded;
using std::lround;

std::string dateText(const astro::Date& date) {
  return formatInt(date.year, 4) + "-" + formatInt(date.month, 2) + "-" + formatInt(date.day, 2);
}

/// To the nearest tenth of a second. The last twentieth of a day is 24:00:00.0 of that day.
std::string timeText(double seconds) {
  // Adding 0.05 before the cut to whole tenths rounds to the nearest, and splitting one integer
  // keeps a carry from showing 60 seconds: 45296.78 gives 452968 tenths, or 12:34:56.8.
  const auto tenths = static_cast<long>((seconds + 0.05) * 10);
  return formatInt(tenths / 36000, 2) + ":" + formatZeroPadded(tenths / 600 % 60, 2) + ":" +
         formatZeroPadded(tenths / 10 % 60, 2) + "." + formatInt(tenths % 10, 1);
}

/// To the nearest minute, which makes the last half minute 24h00.
std::string rightAscensionText(double degrees) {
  // A degree is four minutes of right ascension: 187.6 gives 750 minutes, 12h30.
  const long minutes = lround(degrees * 4);
  return formatInt(minutes / 60, 2) + "h" + formatZeroPadded(minutes % 60, 2);
}

// The 99.9 of kNoMagnitude comes out as dashes.
std::string magnitudeText(double magnitude) {
  return magnitude < 20 ? formatFixed(magnitude, 4, 1) : "----";
}

std::string distanceText(double distance) {
  // From 99.95 on, one decimal would round to 100.0, too wide for the four columns.
  return distance < 99.95f ? formatFixed(distance, 4, 1) : formatInt(lround(distance), 4);
}

std::string illuminationText(LightStatus light) {
  // Indexed by LightStatus, so the order must be that of its enumerators.
  constexpr std::array kTexts = {"Shd", "Pnb", "Lit", "Lun"};
  return kTexts[static_cast<std::size_t>(light)];
}

}  // namespace

std::string Field::of(std::string_view line) const { return platform::columns(line, first, last); }

ReportLine MAKELINE(const SatelliteLabel& label, const OutputRecord& step, UnitSystem units,
                    const std::optional<ClosestPoint>& closest) {
  const auto& [range, rangeLength] = step.way;
  const Reflection& reflection = step.reflection;
  // Only a field's first column reaches place, so each text must fit its field's width. An azimuth
  // of 359.6 rounds to 360 and wraps to 000.
  const std::pair<Field, std::string> texts[] = {
      {field::kIridium, label.IrdNumber},
      {field::kStatus, {label.StatusLetter}},
      {field::kDate, dateText(step.clock.date)},
      {field::kTime, timeText(step.clock.Seconds)},
      {field::kAzimuth, formatZeroPadded(lround(step.Az) % 360, 3)},
      {field::kElevation, formatZeroPadded(lround(step.El), 2)},
      {field::kRightAscension, rightAscensionText(astro::polarAngle(range.Y, range.X))},
      {field::kDeclination,
       formatFixed(astro::arcSine(range.Z / rangeLength) * astro::RadToDeg, 5, 1)},
      {field::kRange, formatFixed(distanceIn(units, rangeLength * astro::EarthRadiusKm), 6, 1)},
      {field::kNode, step.ascending ? "A" : "D"},
      {field::kIllumination, illuminationText(step.light)},
      {field::kSunAzimuth, formatInt(lround(step.SunAz), 3)},
      {field::kSunElevation, formatFixed(step.SunEl, 5, 1)},
      {field::kPanel, {static_cast<char>(reflection.Panel)}},
      {field::kMirrorAngle, formatFixed(reflection.MirrorAngle, 5, 2)},
      {field::kMagnitude, magnitudeText(reflection.Mag)},
      {field::kPeakMagnitude, magnitudeText(reflection.PeakMag)},
      {field::kStandardMagnitude, magnitudeText(reflection.StdMag)},
      {field::kLatitude,
       step.ground ? formatFixed(step.ground->lat, 8, 4) : std::string(kNoLatitude)},
      {field::kLongitude, step.ground ? formatFixed(step.ground->lon, 9, 4) : "intersect"},
      {field::kDistance,
       closest ? distanceText(distanceIn(units, std::abs(closest->ClosestDist))) : ""},
      {field::kSide, closest ? (closest->ClosestDist < 0 ? "W" : "E") : ""},
      {field::kWeekday, {astro::weekdayDigit(step.clock.Jd0)}},
  };
  ReportLine line;
  for (const auto& [where, text] : texts) platform::place(line, where.first, text);
  return line;
}

std::string screenLine(const ReportLine& line, UnitSystem units) {
  // Left out: the century, the place among the stars, the Sun's azimuth and two magnitudes.
  constexpr Field kShown[] = {{1, 4}, {7, 32}, {45, 49}, {52, 57}, {62, 80}};
  std::string shown;
  // The third part ends before the range's decimal point, so 1234.5 shows as 1234.
  for (const Field& part : kShown) shown += part.of(line);

  const std::string side = field::kSide.of(line);
  if (side == " ")
    return shown + " " + field::kLatitude.of(line) + " " + field::kLongitude.of(line);
  // The distance was converted in MAKELINE, so `units` must be the same here for the unit to be
  // true.
  return shown + "  " + field::kDistance.of(line) + " " + distanceUnit(units) +
         (side == "E" ? " East" : " West");
}

}  // namespace flare
