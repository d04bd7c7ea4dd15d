/*
 * Loads the settings from a configuration file in either of two forms. READCONFIG first searches
 * for our section; if it is there, each key line is matched to a typed setting, and the type picks
 * the Assign overload that parses the value. If it is not, the file is opened afresh and read by
 * position, where the time zone decides which of two line layouts follows. Both paths write
 * straight into the caller's settings as they go, so a failure part of the way leaves the earlier
 * values in place.
 */
#include <algorithm>
#include <cmath>
#include <variant>

#include "flareapp/config_file.h"
#include "flareapp/setting_text.h"
#include "platform/fatal.h"
#include "platform/number_reader.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace flareapp {
namespace {

using flare::Settings;
using platform::FreeFormat;
using platform::TextReader;
using platform::UPPERCASE;

constexpr int kMessageColumn = 10;

// Cuts a line to the width that the settings are read in. Lines that may carry a report name
// bypass this and go through readLine, since that name must stay whole.
std::optional<std::string> nextLine(TextReader& file) {
  std::optional<std::string> line = file.readLine();
  if (line) line = platform::clipped(*line, kLineWidth);
  return line;
}

void announce(std::string_view version, Screen& screen) {
  const std::string text = "Reading GLINTREX " + std::string(version) + " configuration file ...";
  screen.console().line(at(kMessageColumn, coloured(kGreen, text)));
}

// The section.

/// The report's name is taken whole, however long, and left for the main menu to refuse. Cut short,
/// it could be that of another file, which the report would replace.
struct ReportFileOf {
  flare::RunSettings* run;
};

struct StartDateOf {
  flare::RunSettings* run;
};

struct StartTimeOf {
  flare::RunSettings* run;
};

/// A setting; its type says how its value is read.
using Setting = std::variant<std::string*, double*, float*, bool*, flare::UnitSystem*,
                             flare::LightSource*, ReportFileOf, StartDateOf, StartTimeOf>;

/// The setting for the upper-case `key`. Only the beginning of a key counts, and the first that
/// fits wins.
std::optional<Setting> settingFor(std::string_view key, Settings& settings) {
  // The bindings are references, so the pointers in the table lead into the caller's settings and
  // stay good after this function returns.
  auto& [run, site, options] = settings;
  const std::pair<std::string_view, Setting> keys[] = {
      {"EPHEMFIL", &run.EphemFile},
      {"CITYFILE", &site.CityFile},
      {"SITENAME", &site.SiteName},
      {"REPORTFI", ReportFileOf{&run}},
      {"STARTDAT", StartDateOf{&run}},
      {"STARTTIM", StartTimeOf{&run}},
      {"SEARCHDU", &run.SearchDur},
      {"MAXMIRRO", &options.MaxMirror},
      {"DAYMAGLI", &options.DayMagLim},
      {"NIGHTMAG", &options.NightMagLim},
      {"LOCALSTA", &run.LocalStart},
      {"AUTODATE", &run.AutoDate},
      {"THREELIN", &options.ThreeLines},
      {"LAT", &site.Lat},
      {"LONG", &site.Long},
      {"ALT", &site.Alt},
      {"ZONE", &site.Zone},
      {"SUNANG", &run.SunAng},
      {"MINELEV", &run.MinElev},
      {"BATCH", &options.Batch},
      {"BRIEF", &options.Brief},
      {"UNITS", &site.Units},
      {"SOURCE", &run.Source},
      {"REPORT", &options.Report},
  };
  // Order matters where one beginning is the start of another: REPORTFI must stand before REPORT,
  // or "REPORTFILE" would set the report flag. A key may be longer than its entry, as "LATITUDE"
  // fits LAT, but not shorter.
  for (const auto& [beginning, setting] : keys) {
    if (key.starts_with(beginning)) return setting;
  }
  return std::nullopt;
}

/// Gives a setting the value that follows its "=".
struct Assign {
  std::string ConfigValueText;  ///< As far as a line is read.
  std::string wholeValue;
  // Cleared by the two number overloads alone; the other kinds of setting accept whatever text
  // they get.
  bool readable = true;

  void operator()(std::string* name) const {
    *name = platform::clipped(ConfigValueText, kNameWidth);
  }
  void operator()(ReportFileOf name) const { name.run->ReportFile = wholeValue; }
  // A failed read is noted here and turned into an error by readKeyLine, which knows the file and
  // the line.
  void operator()(double* number) { readable = FreeFormat(ConfigValueText).read(*number); }
  void operator()(float* number) { readable = FreeFormat(ConfigValueText).read(*number); }
  void operator()(bool* flag) const { *flag = ONYESTRUE(ConfigValueText); }

  // Whatever does not begin with ENGLISH means metric, so a misspelt value draws no warning.
  void operator()(flare::UnitSystem* units) const {
    *units = beginsWith("ENGLISH") ? flare::UnitSystem::kEnglish : flare::UnitSystem::kMetric;
  }

  void operator()(flare::LightSource* source) const {
    *source = beginsWith("MOON") ? flare::LightSource::kMoon : flare::LightSource::kSun;
  }

  /// As much of the date as can be read is taken.
  void operator()(StartDateOf start) const {
    // The free-format reader takes a list parted by commas, so "1998/5/12" is read as "1998,5,12":
    // year, month, day. The result of readAll is ignored, which is why a bad date is no error.
    const std::string numbers = platform::replaced(ConfigValueText, '/', ',');
    FreeFormat(numbers).readAll(start.run->StartYear, start.run->StartMonth,
                                start.run->StartMonthDay);
  }

  /// The time is taken whole or not at all.
  void operator()(StartTimeOf start) const {
    const std::string numbers = platform::replaced(ConfigValueText, ':', ',');
    std::int16_t h = 0;
    std::int16_t m = 0;
    std::int16_t s = 0;
    // The parts go into locals first, so a time such as "21:30", which lacks its seconds, leaves
    // StartTime as it was.
    if (FreeFormat(numbers).readAll(h, m, s)) start.run->StartTime = hoursOf({h, m, s});
  }

  bool beginsWith(std::string_view word) const {
    return UPPERCASE(ConfigValueText).starts_with(word);
  }
};

void ignoreLine(const std::string& why, const TextReader& file, Screen& screen) {
  const std::string text =
      why + " on line " + platform::formatInt(file.lineNumber(), 3) + "--line ignored.";
  screen.console().line(at(kMessageColumn, coloured(kYellow, text)));
}

void readKeyLine(const std::string& wholeLine, const TextReader& file, Settings& settings,
                 Screen& screen) {
  constexpr std::size_t kKeyWidth = 15;
  // The key and the ordinary values come from the cut line; wholeLine is kept for the report name.
  const std::string line = platform::clipped(wholeLine, kLineWidth);
  const std::size_t equals = line.find('=');
  // An empty line has no = either and draws the same warning.
  if (equals == line.npos) return ignoreLine("Missing =", file, screen);

  const std::string key = platform::clipped(line.substr(0, equals), kKeyWidth);
  const std::optional<Setting> setting = settingFor(UPPERCASE(key), settings);
  if (!setting)
    return ignoreLine("Unrecognized parameter \"" + UPPERCASE(key) + "\"", file, screen);

  // Both values start after the same =. Its position was found in the cut line and is used on the
  // whole one, so clipping must not remove anything from the front. The search stops at the first
  // =, and a value may hold others.
  Assign assign = {.ConfigValueText = line.substr(equals + 1),
                   .wholeValue = platform::trimmed(wholeLine.substr(equals + 1))};
  // `assign` is a named object because the number overloads leave their verdict in it, which the
  // next test reads.
  std::visit(assign, *setting);
  if (!assign.readable) {
    throw platform::FatalError(
        "read", file.name(),
        key + " on line " + std::to_string(file.lineNumber()) + " is not a number");
  }
}

void readSection(TextReader& file, Settings& settings, Screen& screen) {
  announce("2.1", screen);
  while (const std::optional<std::string> line = file.readLine()) {
    // The next header of any kind ends our section, and the rest of the file is left unread.
    if (line->starts_with('[')) break;
    readKeyLine(*line, file, settings, screen);
  }
}

// The positional layouts.

/// The lines of a positional file. Each is taken whole or not at all.
class PositionalFile {
 public:
  explicit PositionalFile(const std::string& name) : file_(TextReader::open(name)) {}

  bool readName(std::string& name) {
    const std::optional<std::string> line = nextLine(file_);
    if (line) name = platform::clipped(*line, kNameWidth);
    return line.has_value();
  }

  template <typename... Numbers>
  bool readNumbers(Numbers&... numbers) {
    // The end of the file reads as an empty line, which fails like any other line that lacks its
    // numbers.
    const std::string line = nextLine(file_).value_or("");
    // The parameters are copies, so this trial run shows whether the whole line can be read
    // without touching the settings. The second read then fills the real variables. Reading
    // straight into them could leave a line half taken.
    const auto isReadable = [&](Numbers... copies) { return FreeFormat(line).readAll(copies...); };
    return isReadable(numbers...) && FreeFormat(line).readAll(numbers...);
  }

  /// The last line: six columns of flags, of which `logicals` must be T or F, then the report's
  /// whole name. Gives the flags in upper case.
  std::optional<std::string> readFlags(std::initializer_list<int> logicals,
                                       std::string& reportFile) {
    const std::optional<std::string> line = file_.readLine();
    if (!line) return std::nullopt;
    const std::string flags = UPPERCASE(platform::columns(*line, 1, 6));
    for (const int column : logicals) {
      // Columns count from 1, string positions from 0. These flags are checked before the report
      // name is assigned, so a refused line changes nothing.
      if (flags[column - 1] != 'T' && flags[column - 1] != 'F') return std::nullopt;
    }
    // substr throws when it starts past the end, so the start is held to the line's own length. A
    // line with nothing after its flags gives an empty name.
    reportFile = platform::trimmed(line->substr(std::min(flags.size(), line->size())));
    return flags;
  }

 private:
  TextReader file_;
};

/// Version 1.4 gave the zone in degrees, which nothing but the number itself betrays.
bool isZoneInDegrees(float zone) {
  // The factor is 2/15: 15 degrees make an hour, so the product counts half hours. A zone of 7.5
  // gives 1, a whole number, and is taken as degrees; -5 gives about -0.67 and is taken as hours.
  // Zero is whole too and counts as degrees.
  const float halfHours = zone * 0.13333334f;
  return std::abs(zone) > kWidestZone || halfHours == std::trunc(halfHours);
}

bool readRestOfLayout14(PositionalFile& file, Settings& settings) {
  auto& [run, site, options] = settings;
  // Degrees become hours here, before the daylight saving hour is added below: -75 gives -5, and
  // with daylight saving -4.
  site.Zone /= 15;
  if (!file.readNumbers(run.SunAng, run.MinElev, options.MaxMirror, options.NightMagLim))
    return false;
  // This layout has four numbers on the line and no daytime limit, so a fixed one is set.
  options.DayMagLim = -4;
  const std::optional<std::string> flags = file.readFlags({4, 5}, run.ReportFile);
  if (!flags) return false;
  const bool daylightSaving = YES(*flags);
  if (daylightSaving) site.Zone += 1;
  // Column 2 is passed over: the text handed to YES starts at column 3.
  options.Report = YES(flags->substr(2));
  options.ThreeLines = platform::column(*flags, 4) == 'T';
  options.Brief = platform::column(*flags, 5) == 'T';
  // The last two settings have no flag in this layout and get fixed values, so that nothing
  // remains of what the caller had there.
  run.LocalStart = true;
  run.AutoDate = false;
  return true;
}

bool readRestOfLayout151(PositionalFile& file, Settings& settings) {
  auto& [run, site, options] = settings;
  // Five numbers here against four in the older layout, with the daytime limit last.
  if (!file.readNumbers(run.SunAng, run.MinElev, options.MaxMirror, options.NightMagLim,
                        options.DayMagLim)) {
    return false;
  }
  const std::optional<std::string> flags = file.readFlags({2, 3, 4, 5}, run.ReportFile);
  if (!flags) return false;
  options.Report = YES(*flags);
  options.ThreeLines = platform::column(*flags, 2) == 'T';
  options.Brief = platform::column(*flags, 3) == 'T';
  run.LocalStart = platform::column(*flags, 4) == 'T';
  run.AutoDate = platform::column(*flags, 5) == 'T';
  return true;
}

bool readPositional(const std::string& name, Settings& settings, Screen& screen) {
  auto& [run, site, options] = settings;
  // Opened anew, because the search for the section has already read the other reader to its end.
  PositionalFile file(name);
  if (!file.readName(run.EphemFile) ||
      !file.readNumbers(site.Lat, site.Long, site.Alt, site.Zone) ||
      !file.readNumbers(run.StartYear, run.StartMonth, run.StartMonthDay, run.StartTime,
                        run.SearchDur)) {
    return false;
  }
  // The layout must be settled before the next line is read, since the two differ from there on.
  // Zone still holds the number as it stands in the file.
  const bool oldest = isZoneInDegrees(site.Zone);
  announce(oldest ? "1.4" : "1.51", screen);
  return oldest ? readRestOfLayout14(file, settings) : readRestOfLayout151(file, settings);
}

}  // namespace

bool isSectionHeader(std::string_view line) {
  // Text after the closing bracket is ignored, and a line shorter than the header simply does not
  // match.
  return UPPERCASE(line.substr(0, kSectionHeader.size())) == kSectionHeader;
}

bool findSection(TextReader& file) {
  while (const std::optional<std::string> line = file.readLine()) {
    // The reader now stands on the first line after the header, where readSection starts.
    if (isSectionHeader(*line)) return true;
  }
  return false;
}

bool ONYESTRUE(std::string_view value) {
  using platform::contains;
  const std::string upper = UPPERCASE(value);
  return contains(upper, "ON") || contains(upper, "YES") || contains(upper, "TRUE");
}

bool READCONFIG(const std::string& name, bool quiet, Settings& settings, Screen& screen) {
  // A reader declared in the condition lives through the else branch too, so the file is still
  // open here while readPositional opens it a second time.
  if (TextReader file = TextReader::open(name); findSection(file)) {
    readSection(file, settings, screen);
  } else if (!readPositional(name, settings, screen)) {
    const char* error = "Error reading configuration file; loading defaults.";
    if (!quiet) screen.console().line(coloured(kRed, error));
    // The caller has to put the defaults in place itself: `settings` may by now hold the lines
    // that were read before the failure.
    return false;
  }
  screen.DELAY(1);
  return true;
}

}  // namespace flareapp
