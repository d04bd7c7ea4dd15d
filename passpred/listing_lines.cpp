/*
 * Builds the fixed-width text lines of the listing. Record lines are driven by tables: valuesOf
 * works out the numbers of a prediction as floats, and rows of Column pick from them with a width
 * and decimals, so one loop in append serves each format. The headings are plain text that nothing
 * ties to those widths, so the two must be changed together. Record clocks and pages both go
 * through localTimeOf, which keeps a page's date in step with the times under it.
 */
#include "passpred/listing_lines.h"

#include <cmath>
#include <span>

#include "passpred/src/calendar_date.h"
#include "passpred/src/rest.h"
#include "platform/number_format.h"
#include "platform/text.h"

namespace passpred {
namespace {

using platform::blanks;
using platform::fit;
using platform::formatFixed;
using platform::formatInt;

/// Every number that a record line can show, in the unit in which it is shown.
struct Values {
  float hour, minute, second, uncertainty;
  // altitude holds an extra half degree, so that cutting its fraction rounds it, and azimuth is
  // already rounded; the exact pair is for columns with decimals.
  float altitude, azimuth, exactAltitude, exactAzimuth;
  float direction, magnitude, age, tenth, height, shadow, range, eastWest, phase;
  float raHour, raMinute, declination;
};

/// One field of a record line. Without decimals it shows the whole part of its value.
struct Column {
  float Values::*value;
  std::size_t width;
  int decimals = 0;
};

using Columns = std::span<const Column>;

// clang-format off
constexpr Column kClock[] = {{&Values::hour, 2}, {&Values::minute, 3}, {&Values::second, 3}};

constexpr Column kAltitudeFirst[] = {{&Values::altitude, 3}, {&Values::azimuth, 4}};
constexpr Column kAzimuthFirst[] = {{&Values::azimuth, 4}, {&Values::altitude, 3}};
// 359.99 needs six characters and 89.99 five, so each width leaves one blank in front.
constexpr Column kExactPointing[] = {{&Values::exactAzimuth, 7, 2}, {&Values::exactAltitude, 6, 2}};

constexpr Column kLight[] = {{&Values::direction, 4}, {&Values::magnitude, 5, 1}};
constexpr Column kOrbit[] = {{&Values::age, 4}, {&Values::tenth, 2}, {&Values::height, 5}};
constexpr Column kRangeOnly[] = {{&Values::range, 5}};

constexpr Column kFullEnding[] = {
    {&Values::shadow, 4}, {&Values::range, 5}, {&Values::eastWest, 4, 1}, {&Values::phase, 4},
    {&Values::raHour, 3}, {&Values::raMinute, 2}, {&Values::declination, 6, 1}};
constexpr Column kRangeEnding[] = {
    {&Values::shadow, 4}, {&Values::range, 5},
    {&Values::raHour, 3}, {&Values::raMinute, 2}, {&Values::declination, 5, 1}};
// One column narrower than kRangeEnding, as the phase takes four columns and the range five.
constexpr Column kPhaseEnding[] = {
    {&Values::shadow, 4}, {&Values::phase, 4},
    {&Values::raHour, 3}, {&Values::raMinute, 2}, {&Values::declination, 5, 1}};
// clang-format on

/// What sets the record lines of one format apart.
struct Layout {
  char letter;
  std::string_view heading;  ///< In a compact format, only as far as the range or the phase.
  Columns pointing;
  Columns light;
  Columns ending;
};

// clang-format off
constexpr Layout kLayouts[] = {
    {'A', " H  M  S  Tim Al Azi C Dir  Mag Dys F  Hgt Shd  Rng  EW Phs  R A   Dec",
     kAltitudeFirst, kLight, kFullEnding},
    {'B', " H  M  S Tim Azi ElC Dir  Mag Dys F  Hgt Shd",
     kAzimuthFirst, kLight, kRangeEnding},
    {'C', " H  M  S Tim Al AziC Dir  Mag Dys F  Hgt Shd",
     kAltitudeFirst, kLight, kRangeEnding},
    {'D', " H  M  S  Tim Azi El C Dir  Mag Dys F  Hgt Shd  Rng  EW Phs  R A   Dec",
     kAzimuthFirst, kLight, kFullEnding},
    {'E', " H  M  S  Tim    Azi    El C Dir  Mag Dys F  Hgt Shd  Rng  EW Phs  R A   Dec",
     kExactPointing, kLight, kFullEnding},
    {'R', " H  M  S  Tim Al Azi C Dys F  Hgt  Rng",
     kAltitudeFirst, {}, kRangeOnly}};
// clang-format on

const Layout& layoutOf(const PrintFormat& format) {
  for (const Layout& layout : kLayouts) {
    if (layout.letter == format.Letter) return layout;
  }
  // An unknown letter gets the layout of A, and isCompact likewise takes it for a full format.
  return kLayouts[0];
}

bool showsPhaseForRange(const PrintFormat& format) {
  return isCompact(format) && format.RangePhase == 'P';
}

void append(std::string& line, Columns columns, const Values& values) {
  for (const Column& column : columns) {
    const float value = values.*column.value;
    // Without decimals the fraction is cut, not rounded: 59.7 seconds shows as 59, never as 60. A
    // value that should round must bring its own half.
    line += column.decimals == 0 ? formatInt(wholePart(value), column.width)
                                 : formatFixed(value, column.width, column.decimals);
  }
}

/// An instant on the observer's clock.
struct LocalTime {
  long mjd;
  float hours;
};

/// `time` with the hours that a zone has put before or after its day moved to the right one.
LocalTime carried(LocalTime time) {
  // Moves by one day at most: -2 h on day 100 becomes 22 h on day 99. The order matters, because a
  // tiny negative float plus 24 can round to exactly 24, which the second test returns to 0 h of
  // the first day.
  if (time.hours < 0) time = {time.mjd - 1, time.hours + 24};
  if (time.hours >= 24) time = {time.mjd + 1, time.hours - 24};
  return time;
}

LocalTime localTimeOf(double time, const TimeBase& base) {
  const double day = std::floor(time);
  // The day is split off in double precision, so a large day number does not coarsen the hours. In
  // a zone of +5, time 3.9 gives 21.6 + 5 = 26.6 h, which is 2.6 h on DayZero + 4.
  return carried({long{base.DayZero} + wholePart(day),
                  static_cast<float>(time - day) * 24 + base.Zone.ZoneOffset});
}

/// The local hour and minute of `hoursUt`, with the hour `hourWidth` wide.
std::string twilightTime(float hoursUt, const TimeZone& zone, std::size_t hourWidth) {
  const Split hour = splitx(carried({0, hoursUt + zone.ZoneOffset}).hours, 60);
  return formatInt(hour.whole, hourWidth) + formatInt(wholePart(hour.part), 2);
}

int hourOnClock(int hour, const TimeZone& zone) {
  if (zone.ClockFormat != 12) return hour;
  // 0 and 12 both show as 12, and 13 as 1; the page head tells morning from evening.
  return hour % 12 == 0 ? 12 : hour % 12;
}

/// How many degrees farther west the satellite is seen for each minute that it is late: the Earth
/// carries the site east under the orbit, and turns the horizon as well.
float eastWestDrift(const PredictionRecord& record, const TimeBase& base) {
  const float eastward = std::cos(record.Altitude) * std::sin(record.Azimuth);
  // Only motion across the line of sight shifts the satellite, hence the square root: 0 for one
  // due east on the horizon, 1 for one overhead. The 0.25 degrees a minute is the Earth's turn,
  // 360 / 1440.
  return std::sqrt(1 - eastward * eastward) * base.RotationTerm / record.RangeMiles +
         0.25f * std::cos(kRadiansPerDegree * record.Declination);
}

Values valuesOf(const Prediction& prediction, const ListingSettings& settings) {
  const PredictionRecord& record = prediction.Record;
  const Split hour = splitx(localTimeOf(prediction.Time, settings.Time).hours, 60);
  const Split minute = splitx(hour.part, 60);
  // The added half minute, 1/120 h, makes the later cut round. It can lift 23 h 59.7 m to 24 h 0.2
  // m, hence the modulo 24 below.
  const Split raHour = splitx(record.RightAscension + 1.0f / 120, 60);
  const float altitude = kDegreesPerRadian * record.Altitude;
  const float azimuth = kDegreesPerRadian * record.Azimuth;
  // Flag A turns the whole-degree azimuth by half a circle: 359.7 rounds to 360, becomes 540 and
  // shows as 180; without the flag it shows as 0.
  const int azimuthOrigin = settings.Format.Column7Flag == 'A' ? 180 : 0;
  const auto real = [](int whole) { return static_cast<float>(whole); };
  // The initialisers must keep the order of the members of Values. Height and ShadowDepth got the
  // listing's unit when the record was made, while RangeMiles is still in miles and is converted
  // here.
  return {.hour = real(hourOnClock(hour.whole, settings.Time.Zone)),
          .minute = real(minute.whole),
          .second = minute.part,
          .uncertainty = record.TimeUncertainty,
          .altitude = altitude + 0.5f,
          .azimuth = real((wholePart(azimuth + 0.5f) + azimuthOrigin) % 360),
          .exactAltitude = altitude,
          .exactAzimuth = azimuth,
          .direction = real(record.Direction),
          .magnitude = record.PredictedMag,
          .age = real(record.ElementAge),
          .tenth = real(record.RevTenth),
          .height = real(record.Height),
          .shadow = real(record.ShadowDepth),
          .range = record.RangeMiles * (settings.Options.Miles ? 1 : kKmPerMile),
          .eastWest = eastWestDrift(record, settings.Time),
          .phase = real(record.PhaseAngle),
          .raHour = real(raHour.whole % 24),
          .raMinute = raHour.part,
          .declination = record.Declination};
}

std::string compactIdentification(const MagnitudeRecord& satellite) {
  // With no name to show, the number stands alone; six blanks fill the place of the cross-section,
  // a blank and the flag.
  if (satellite.FormCode == Form::kNumber) return blanks(6) + formatInt(satellite.Ncat, 6);
  return fit(satellite.RcsText, kRcsTextWidth) + ' ' + satellite.Flag +
         fit(satellite.SatName, kSatNameWidth);
}

/// What follows the name of a satellite that has an entry in the magnitude table.
std::string entryDetails(const MagnitudeRecord& satellite, const PrintFormat& format) {
  const bool hasComment = satellite.FormCode == Form::kComment;
  // The extra text and its blank take 9 columns, which the comment gives up: 32 becomes 23.
  const std::string comment =
      commentWithin(satellite.CommentText, commentWidth(format.ExtraTextFlag()));
  if (format.AllPassesMode()) {
    // The braces make a string of two characters; parentheses would take the blank for a repeat
    // count.
    return std::string{' ', satellite.Flag} + (hasComment ? "  " + comment : "");
  }
  std::string details;
  if (format.ExtraTextFlag()) details += ' ' + fit(satellite.ExtraText, kExtraTextWidth);
  details += fit(satellite.SizeText, kSizeTextWidth) + fit(satellite.RcsText, kRcsTextWidth) + ' ' +
             satellite.Flag;
  if (satellite.FormCode >= Form::kMagnitude) details += formatFixed(satellite.Magnitude, 4, 1);
  if (hasComment) details += ' ' + comment;
  return details;
}

}  // namespace

std::string siteHeaderLine(const RunControl& run) {
  const RunParameters& parameters = run.Parameters;
  std::string line =
      formatFixed(parameters.Latitude, 8, 3) + formatFixed(parameters.Longitude, 8, 3) +
      formatFixed(parameters.HeightFt, 6, 0) + blanks(3) + fit(run.Label.Name, kSiteNameWidth) +
      formatInt(parameters.EquinoxYear, 5) + formatFixed(parameters.MagnitudeLimit, 5, 1) +
      formatInt(parameters.MinAltitudeDeg, 3);
  for (const bool isOn : {run.Format.AllPassesMode(), parameters.IncludeShadowed,
                          parameters.StepThroughPass, run.Listing.Miles, run.Listing.BlankLine}) {
    line += isOn ? " T" : " F";
  }
  return line;
}

Page pageOf(double time, const TimeBase& base) {
  const LocalTime local = localTimeOf(time, base);
  // Noon divides the pages, so one night fills two: 22 h belongs to the evening of its date, 3 h
  // to the morning of the next.
  return {local.mjd, local.hours < 12};
}

std::string pageHeadLine(const Page& page, const TimeBase& base) {
  const CalendarDate date = caldat(page.Mjd);
  // Lifted first because twilightTime corrects a single day: -20 h in a zone of -8 would be -28
  // and end at -4, whereas 4 - 8 = -4 ends at 20 h.
  const float evening = base.EveningHour < 0 ? base.EveningHour + 24 : base.EveningHour;
  return "***  " + formatInt(date.year, 4) + ' ' + std::string(date.monthName) +
         formatInt(date.day, 3) + "  " + std::string(date.weekday) +
         (page.Morning ? " morning  *** Times are AM " : " evening  *** Times are PM ") +
         fit(base.Zone.ZoneLabel, kZoneLabelWidth) + " ***" + twilightTime(evening, base.Zone, 4) +
         twilightTime(base.MorningHour, base.Zone, 3);
}

std::string columnHeadings(const PrintFormat& format) {
  std::string headings(layoutOf(format).heading);
  if (isCompact(format)) {
    // These are 4 and 5 wide, like the first differing columns of kPhaseEnding and kRangeEnding.
    headings += showsPhaseForRange(format) ? " Phs" : "  Rng";
    headings += "  R A  Dec RCS  Name";
  }
  return headings;
}

std::string recordLine(const Prediction& prediction, const ListingSettings& settings) {
  const PrintFormat& format = settings.Format;
  const Layout& layout = layoutOf(format);
  const Values values = valuesOf(prediction, settings);
  std::string line;
  append(line, kClock, values);
  // timeUncertainty stops at 29.9, so the value just fills the four columns of a compact line.
  line += formatFixed(values.uncertainty, isCompact(format) ? 4 : 5, 1);
  append(line, layout.pointing, values);
  if (!isCompact(format)) line += ' ';
  line += prediction.Record.PointState == PassPoint::kClosest ? 'C' : ' ';
  append(line, layout.light, values);
  append(line, kOrbit, values);
  append(line, showsPhaseForRange(format) ? kPhaseEnding : layout.ending, values);
  return line;
}

bool isCompact(const PrintFormat& format) { return format.Letter == 'B' || format.Letter == 'C'; }

std::string identification(const MagnitudeRecord& satellite, const PrintFormat& format) {
  if (isCompact(format)) return compactIdentification(satellite);
  std::string line = formatInt(satellite.Ncat, 5);
  if (satellite.FormCode >= Form::kName) line += ' ' + fit(satellite.SatName, kSatNameWidth);
  if (satellite.FormCode >= Form::kEntry) line += entryDetails(satellite, format);
  return line;
}

std::optional<std::string> commentLine(const MagnitudeRecord& satellite,
                                       const PrintFormat& format) {
  // The format's letter is not looked at, so the caller must ask for compact formats only; in the
  // others identification already shows the comment.
  if (satellite.FormCode != Form::kComment || format.Column5Flag == 'N') return std::nullopt;
  return blanks(8) + satellite.CommentText;
}

}  // namespace passpred
