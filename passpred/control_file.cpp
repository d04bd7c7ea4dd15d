/*
 * Finds the control file of a prediction run and reads it from top to bottom. Each reader takes
 * its lines from the shared file_, so calls must follow the order of the file, and a reader that
 * skips or adds a line puts all later ones out of step. Most readers load a line into line_ and
 * take its values from left to right. A bad value is reported on the terminal and stops the run
 * with false or nothing, while a required line that is missing throws a FatalError.
 */
#include "passpred/control_file.h"

#include <cmath>

#include "passpred/src/calendar_date.h"
#include "passpred/src/rest.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/text.h"

namespace passpred {
namespace {

using platform::fit;
using platform::TextReader;

constexpr std::size_t kSelectionWidth = 10;
constexpr std::size_t kFormatLineWidth = 40;
constexpr std::size_t kMaxSelectedNumbers = 20;
constexpr std::size_t kMaxSelectedFlags = 5;
// The message in readElementFileList spells this limit out, so the two must change together.
constexpr std::size_t kMaxElementFiles = 10;

/// What was typed after the program's name, with the blank before it.
std::string commandTail(const std::vector<std::string>& arguments) {
  std::string tail;
  for (const std::string& argument : arguments) tail += ' ' + argument;
  return tail;
}

/// Whether the word that getfln finds in `line` is only the beginning of a longer one.
bool isNameCut(std::string_view line) {
  // The place of the blank after the word decides, not the length of the word, so leading blanks
  // count. A blank at index kFileNameWidth means that the word just fits. If no blank follows,
  // find gives npos, which is larger than any width, and the word counts as cut.
  return line.size() > kFileNameWidth &&
         line.find(' ', line.find_first_not_of(' ')) > kFileNameWidth;
}

/// The date of the morning after the evening of `day`.
int morningAfter(int day) { return wholePart(day + 1.0); }

/// A flag of the format line, which may stand in column `first` or in the next.
char formatFlag(std::string_view line, std::size_t first) {
  // With `first` 1, both "A" and " A" give A. If both columns are blank, so is the flag.
  const char flag = platform::column(line, first);
  return flag != ' ' ? flag : platform::column(line, first + 1);
}

}  // namespace

std::optional<ControlFile> ControlFile::open(const std::vector<std::string>& arguments,
                                             const IoUnits& io) {
  std::optional<std::string> name = getfln(commandTail(arguments));
  if (!name) {
    // The default file is tried only when no name was typed, and the question comes only when that
    // file cannot be opened. A typed name that cannot be opened is reported below, without falling
    // back on either.
    if (auto file = TextReader::tryOpen("orbivant.ctl")) return ControlFile(std::move(*file), io);
    name = getfln(io.ask("Enter control file name"));
  }
  if (!name) {
    io.TerminalOut.line("No control file name entered - exit");
    return std::nullopt;
  }
  if (auto file = TextReader::tryOpen(*name)) return ControlFile(std::move(*file), io);
  io.TerminalOut.line("Control file not found (" + fit(*name, kFileNameWidth) + ")");
  return std::nullopt;
}

std::optional<RunControl> ControlFile::getinp() {
  RunControl run;
  RunParameters& parameters = run.Parameters;
  // The chain runs from left to right in the order of the lines and stops at the first reader that
  // fails. That reader has already told the user why, so nothing is added here.
  const bool complete =
      readDays(parameters) && readHours(parameters, run.Label) && readSite(parameters, run.Label) &&
      readZone(run.Zone) && readLimits(parameters) &&
      readSwitch("the switch for loading into memory", run.Elements.LoadIntoMemory) &&
      readSwitch("the switch for newest sets only", run.Elements.NewestOnly) &&
      readSwitch("the switch for shadowed points", parameters.IncludeShadowed) &&
      readStepping(parameters) && readSwitch("the switch for miles", run.Listing.Miles) &&
      readSwitch("the switch for blank lines", run.Listing.BlankLine) && readSelection(run) &&
      readFormat(run.Format);
  if (!complete) return std::nullopt;

  // Overrides the switch read earlier, and so has to wait until the format line has been read.
  if (run.Format.AllPassesMode()) parameters.IncludeShadowed = true;
  if (!run.hasAbsoluteWindow()) {
    // The file names evenings, but the days are counted from the morning that follows: 14 becomes
    // 15. The month stays the same, so 31 becomes 32 rather than the first of the next month.
    parameters.StartDay = morningAfter(parameters.StartDay);
    parameters.StopDay = morningAfter(parameters.StopDay);
  }
  return run;
}

MagnitudeFileNames ControlFile::readMagnitudeFileNames() {
  const std::optional<std::string> intrinsic = getfln(nextLine("the name of the magnitude file"));
  if (!intrinsic) io_.TerminalOut.line("Error in intrinsic magnitude file name");
  // Read even if the first name was bad, since its line must be used up either way. Neither error
  // stops the run; substitute names are returned instead.
  const std::optional<std::string> user = getfln(nextLine("the name of the override file"));
  if (!user) io_.TerminalOut.line("Error in user override intrinsic magnitude file name");
  return {intrinsic.value_or("bad name"), user.value_or("none")};
}

std::optional<std::string> ControlFile::readOutputName(bool firstRun) {
  std::string line = nextLine("the name of the output file");
  // The typed answer replaces the line, so that the check for a cut name applies to it as well.
  if (getfln(line) == "prompt") line = io_.ask("Enter output file name");
  std::optional<std::string> name = getfln(line);
  if (!name) {
    io_.TerminalOut.line("No output file name given - exit");
  } else if (firstRun && isNameCut(line)) {
    // Writing under a shortened name would create a file that the user did not ask for. The dots
    // show where the name was cut.
    throw platform::FatalError("write", *name + "...", "the name runs past column 40");
  }
  return name;
}

std::optional<ElementFileList> ControlFile::readElementFileList() {
  std::optional<std::string> name = getfln(nextLine("the name of an element file"));
  const bool prompted = name == "prompt";
  if (prompted) name = getfln(io_.ask("Enter elements file name"));
  if (!name) {
    io_.TerminalOut.line("No input file name given - exit");
    return std::nullopt;
  }
  ElementFileList list{{*name}};
  // A prompted name makes up the whole list, and no further lines are read for it.
  if (prompted) return list;

  while (true) {
    // Uses readLine and not nextLine, because here the end of the file is no error: it closes the
    // list as a line without a name does.
    name = getfln(file_.readLine().value_or(""));
    list.CombinePending = name == "combine";
    if (!name || list.CombinePending || name == "end" || name == "EOF") return list;
    // Tested after the closing words, so ten names followed by "end" raise no message. An eleventh
    // name is read and dropped, and the lines after it stay unread.
    if (list.FileNames.size() == kMaxElementFiles) {
      io_.TerminalOut.line("Limit of 10 input elements filenames - rest ignored");
      return list;
    }
    list.FileNames.push_back(*name);
  }
}

bool ControlFile::readDays(RunParameters& parameters) {
  line_.load(nextLine("the year and month of a run"));
  // This word stands for the line with the days too, so that line must be absent from the file.
  if (line_.Text().starts_with("tonight")) {
    const platform::LocalTime today = platform::localTime();
    parameters.Year = today.year;
    parameters.Month = today.month;
    parameters.StartDay = parameters.StopDay = today.day;
    return true;
  }
  if (!take(parameters.Year) || !take(parameters.Month)) return false;
  if (parameters.Month < 1 || parameters.Month > 12) {
    return refuse("Invalid month number:" + inMessage(parameters.Month, 3));
  }

  line_.load(nextLine("the start and stop days"));
  if (!take(parameters.StartDay)) return false;
  // A start day of 0 asks for the days at the terminal, while year and month still come from the
  // file.
  if (parameters.StartDay == 0) {
    line_.load(io_.ask("Enter start date and stop date for " +
                       std::string(monthName(parameters.Month)) + " prediction"));
    if (!take(parameters.StartDay)) return false;
  }
  // A stop day that is missing, unreadable or 0 means a single day: "14" runs from 14 to 14.
  parameters.StopDay = line_.getint().value_or(0);
  if (parameters.StopDay == 0) parameters.StopDay = parameters.StartDay;
  return true;
}

bool ControlFile::readHours(RunParameters& parameters, SiteLabel& label) {
  line_.load(nextLine("the start and end hours"));
  if (!take(parameters.StartHour) || !take(parameters.EndHour)) return false;
  // An optional third word, of which only the first character counts; a blank stands for none.
  label.WindowFlag = line_.getText().value_or(" ").front();
  return true;
}

bool ControlFile::readSite(RunParameters& parameters, SiteLabel& label) {
  line_.load(nextLine("the site"));
  if (!take(parameters.Latitude) || !take(parameters.Longitude) || !take(parameters.HeightFt)) {
    return false;
  }
  if (std::abs(parameters.Latitude) > 90) {
    return refuse("Invalid latitude on line 4: it must be from -90 to 90", line_.Text());
  }
  // The name is whatever follows the three numbers, so it may contain blanks.
  label.Name = platform::clipped(line_.rest(), kSiteNameWidth);
  return true;
}

bool ControlFile::readZone(TimeZone& zone) {
  line_.load(nextLine("the time zone"));
  if (!take(zone.ZoneOffset) || !take(zone.ZoneLabel)) return false;
  zone.ZoneLabel = platform::clipped(zone.ZoneLabel, kZoneLabelWidth);
  return take(zone.ClockFormat);
}

bool ControlFile::readLimits(RunParameters& parameters) {
  line_.load(nextLine("the equinox year"));
  // In these four lines a value that cannot be read keeps its default instead of ending the run.
  // The method therefore cannot fail, and returns true only to fit into the chain in getinp.
  parameters.EquinoxYear = line_.getint().value_or(parameters.EquinoxYear);
  line_.load(nextLine("the magnitude limit"));
  parameters.MagnitudeLimit = line_.getflt().value_or(parameters.MagnitudeLimit);
  line_.load(nextLine("the minimum altitude"));
  parameters.MinAltitudeDeg = line_.getint().value_or(parameters.MinAltitudeDeg);
  line_.load(nextLine("the step factor"));
  parameters.StepFactor = line_.getflt().value_or(parameters.StepFactor);
  return true;
}

bool ControlFile::readSwitch(std::string_view subject, bool& value) {
  line_.load(nextLine(subject));
  // Only the first value is taken. The rest of the line stays in line_, where readStepping looks
  // for its number of steps.
  return take(value);
}

bool ControlFile::readStepping(RunParameters& parameters) {
  if (!readSwitch("the switch for stepping", parameters.StepThroughPass)) return false;
  if (!parameters.StepThroughPass) return true;
  parameters.MaxSteps = line_.getint().value_or(0);
  // With stepping on, a count is required: a missing one and 0 are refused alike.
  return parameters.MaxSteps != 0 || refuseToken("integer");
}

bool ControlFile::readSelection(RunControl& run) {
  std::string field = platform::clipped(nextLine("the satellite selection"), kSelectionWidth);
  if (field == "prompt") return askForNumbers(run.Selection.NcatList);
  if (field == "AA") return readAltAzWindow(run.AltAz);
  if (field == "RD") return readRaDecWindow(run.RaDec);
  // Done only after the keywords are compared, so "A A" gives the two flags AA and not the
  // altitude and azimuth window.
  std::erase(field, ' ');
  run.Selection.FlagCodes = field.substr(0, kMaxSelectedFlags);
  return true;
}

bool ControlFile::askForNumbers(std::vector<int>& numbers) {
  while (numbers.size() < kMaxSelectedNumbers) {
    line_.load(io_.ask("Enter next NCAT number"));
    // A blank entry ends the list and has to be caught before getint, where it would count as a
    // mistake.
    if (line_.rest().empty()) break;
    const std::optional<int> number = line_.getint();
    // False for an unreadable entry, since an empty optional does not equal 0. Such an entry gets
    // the message below and does not use up a place in the list.
    if (number == 0) break;
    if (number) {
      numbers.push_back(*number);
    } else {
      io_.TerminalOut.line("Error in NCAT entry - reenter");
    }
  }
  return !numbers.empty() || refuse("No NCAT numbers entered - exit");
}

bool ControlFile::readAltAzWindow(AltAzWindow& window) {
  line_.load(nextLine("the altitude and azimuth window"));
  // Set before the angles are known. This does no harm, because a failure below makes getinp
  // discard the whole run.
  window.Active = true;
  for (float* angle : {&window.MinAlt, &window.MaxAlt, &window.AzFrom, &window.AzTo}) {
    if (!take(*angle)) return false;
    *angle *= kRadiansPerDegree;
  }
  return true;
}

bool ControlFile::readRaDecWindow(RaDecWindow& window) {
  line_.load(nextLine("the right ascension and declination window"));
  window.Active = true;
  for (float* ra : {&window.RaFrom, &window.RaTo}) {
    // An hour of right ascension is 15 degrees and a minute a quarter of one: 6 h 30 min gives 90
    // + 7.5 = 97.5 degrees, which is then stored in radians.
    float hours = 0;
    float minutes = 0;
    if (!take(hours) || !take(minutes)) return false;
    *ra = (15 * hours + minutes / 4) * kRadiansPerDegree;
  }
  if (!take(window.DecMin) || !take(window.DecMax)) return false;
  window.DecMin *= kRadiansPerDegree;
  window.DecMax *= kRadiansPerDegree;
  return true;
}

bool ControlFile::readFormat(PrintFormat& format) {
  const std::string line = fit(nextLine("the print format"), kFormatLineWidth);
  format = {formatFlag(line, 1), formatFlag(line, 3), formatFlag(line, 5), formatFlag(line, 7)};
  // A blank letter is refused here, whereas a blank range or phase flag is allowed below. The
  // flags from columns 5 and 7 are taken unchecked.
  if (!platform::contains("ABCDER", {&format.Letter, 1})) {
    return refuse("Invalid A, B, C, D, R format flag in column 1", line);
  }
  if (!platform::contains(" RP", {&format.RangePhase, 1})) {
    return refuse("Invalid Range/Phase flag in column 3", line);
  }
  return true;
}

std::string ControlFile::nextLine(std::string_view subject) {
  if (std::optional<std::string> line = file_.readLine()) return std::move(*line);
  // The subject completes the sentence, as in "it ends before the site".
  throw platform::FatalError("read", file_.name(), "it ends before " + std::string(subject));
}

bool ControlFile::refuseToken(std::string_view kind) {
  // The columns are those of the token last read from line_, so this must be called before another
  // line is loaded or another token taken.
  return refuse("Invalid " + std::string(kind) + " input value columns" +
                    inMessage(line_.TokenStart(), 3) + " to" + inMessage(line_.lastColumn(), 3),
                line_.Text());
}

bool ControlFile::refuse(std::string_view message, std::string_view line) {
  io_.TerminalOut.line(message);
  if (!line.empty()) io_.TerminalOut.line(line);
  // The constant result lets a reader report and fail in one return statement.
  return false;
}

}  // namespace passpred
