/*
 * Shows the settings as a menu and changes them key by key until a search may start or the user
 * quits. Each key yields a Next value, which tells the loop in run whether to clear and redraw,
 * draw over the old menu, just wait, or leave. Before a search may start, compute checks the
 * element file, the settings and the report name in turn. What it refuses is kept as the obstacle
 * until the menu is next drawn. The settings belong to the caller and are changed in place.
 */
#include "flareapp/main_menu.h"

#include <algorithm>
#include <cmath>

#include "flare/units.h"
#include "flareapp/config_file.h"
#include "flareapp/setting_text.h"
#include "flareapp/sub_menus.h"
#include "platform/fatal.h"
#include "platform/number_reader.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace flareapp {
namespace {

using flare::LightSource;
using flare::UnitSystem;
using platform::fileExists;
using platform::formatFixed;
using platform::Key;

constexpr int kColumn = 5;
constexpr int kPromptColumn = 10;
// Questions and messages start here, and clearing runs from here down; the row is meant to lie
// below the 18 lines that draw writes.
constexpr int kPromptRow = 20;

/// A number that the menu asks for. One that it refuses without a complaint is just asked again.
struct Question {
  const char* prompt;
  bool (*accepts)(float) = [](float) { return true; };
  const char* complaint = nullptr;
  int complaintColumn = kPromptColumn;
};

constexpr Question kDuration = {"Enter # of days to search for passes: ",
                                [](float days) { return days >= 0; }};
// Only the lower limit is refused here; handle cuts an answer above 90 back to 90.
constexpr Question kTwilight = {
    "Enter sun elevation for day/night transition: ", [](float angle) { return angle > -90; },
    "Sun elevation angle must be > -90", 23};
constexpr Question kElevation = {"Enter minimum satellite elevation angle (0-90): ",
                                 [](float angle) { return angle >= 0 && angle < 90; }};
constexpr Question kMirror = {"Enter maximum off-specular angle (0-30): ",
                              [](float angle) { return angle >= 0 && angle <= 30; },
                              "Constraint angle must be from 0 to 30."};
constexpr Question kNightLimit = {"Visual magnitude cutoff for dimmest night flare: "};
constexpr Question kDayLimit = {"Visual magnitude cutoff for dimmest day flare: "};

/// The first setting that no search can start from. A configuration file can leave any value; the
/// limits here are wider than the menus', and refuse only what has no meaning.
std::optional<std::string> impossibleSetting(const flare::Settings& settings) {
  constexpr int kFirstYear = 1957;  // No satellite is older.
  const auto& [run, site, options] = settings;
  if (!isValid(run.startDate()) || run.StartYear < kFirstYear) return "start date (StartDate)";
  // 32767 and more is refused, in either direction.
  if (std::abs(run.StartTime) >= INT16_MAX) return "start time (StartTime)";
  if (std::abs(site.Lat) > 90) return "latitude (Lat)";
  if (std::abs(site.Long) > 360) return "longitude (Long)";
  // The zone counts only for a start in local time; otherwise its value stops no search.
  if (run.LocalStart && std::abs(site.Zone) > 24) return "time zone (Zone)";
  return std::nullopt;
}

/// What forbids writing the report under its name, if anything does.
std::optional<std::string> reportNameFault(const flare::Settings& settings, const SiteAux& aux) {
  const std::string& name = settings.run.ReportFile;
  // Without a report the name is not looked at, so a bad one does not stop the search.
  if (!settings.options.Report) return std::nullopt;
  if (name.size() > kNameWidth) return "is too long a name";
  // Creating the report empties the file of that name, so one that leads to an input of the
  // program would destroy that input.
  if (platform::wouldReplace(name, settings.run.EphemFile)) return "is the TLE file";
  if (platform::wouldReplace(name, aux.ConfigFile)) return "is the configuration file";
  if (platform::wouldReplace(name, settings.site.CityFile)) return "is the City File";
  return std::nullopt;
}

// The conversion is for display alone: switching the units with U changes the figure shown, while
// site.Alt keeps its value.
std::string siteText(const flare::SiteBlock& site) {
  const long altitude = std::lround(site.Alt * altitudeFactor(site.Units));
  return "Lat " + angleValue(site.Lat, 8, 4) + " Long " + angleValue(site.Long, 9, 4) + " Alt " +
         value(platform::formatInt(altitude, 5) + altitudeUnit(site.Units));
}

std::string reportText(const flare::Settings& settings) {
  const std::string& name = settings.run.ReportFile;
  if (!settings.options.Report) return value("(none)");
  // Only the text shown is cut to 40 characters; the overwrite tag is worked out from the full
  // name.
  return value(platform::clipped(name, 40)) + " " + overwriteTag(name);
}

bool isYes(Key key) { return key == 'Y' || key == 'y'; }

// A value that is neither of the two becomes `one`.
template <typename Enum>
void toggle(Enum& setting, Enum one, Enum other) {
  setting = setting == one ? other : one;
}

// One visit to the menu. It keeps references, so the settings, SiteAux and Screen must outlive it.
class MainMenu {
 public:
  MainMenu(flare::Settings& settings, SiteAux& aux, Screen& screen)
      : settings_(settings), aux_(aux), screen_(screen) {}

  Choice run(const std::optional<std::string>& obstacle) {
    Next next = Next::kDraw;
    // The obstacle comes before the batch test. Otherwise a batch run whose element file holds no
    // satellite would choose the same search again, without end.
    if (obstacle) {
      next = refuse(*obstacle);
    } else if (settings_.options.Batch) {
      next = compute();
    }
    while (next != Next::kSearch && next != Next::kQuit) {
      if (next == Next::kDraw) screen_.CLEARSCREEN();
      // Drawing forgets the obstacle, while waiting keeps it. A refused batch run waits, so
      // awaitKey can still name the obstacle if the input ends.
      if (next != Next::kWait) {
        draw();
        obstacle_.reset();
      }
      next = handle(awaitKey());
    }
    return next == Next::kSearch ? Choice::kSearch : Choice::kQuit;
  }

 private:
  /// What follows a key.
  enum class Next { kDraw, kDrawInPlace, kWait, kSearch, kQuit };

  void draw() {
    const auto& [run, site, options] = settings_;
    const std::string start =
        startDateText(run) + " " + startTimeText(run) + " " + timeTypeText(run);
    const auto item = [](const std::string& text) { return at(kColumn, text); };
    screen_.drawMenu({
        at(29, coloured(kGreen, std::string(kProgramTitle) + " MAIN MENU")),
        "",
        item("F1  Iridium TLE filename: " + value(run.EphemFile)),
        item("F2  Observer site: " + siteText(site)),
        item("F3  Start date/time: " + value(start)),
        item("F4  Search duration: " + value(formatFixed(run.SearchDur, 6, 2)) + " days"),
        item("F5  Sun elevation at day/night transition: " + angleValue(run.SunAng, 6, 2)),
        item("F6  Minimum satellite elevation angle: " + angleValue(run.MinElev, 4, 1)),
        item("F7  Maximum off-specular angle: " + angleValue(options.MaxMirror, 4, 1)),
        item("F8  Magnitude of dimmest nighttime flare: " +
             value(formatFixed(options.NightMagLim, 4, 1))),
        item("F9  Magnitude of dimmest daytime flare: " +
             value(formatFixed(options.DayMagLim, 4, 1))),
        item("F10 Compute"),
        item(" F  Output file: " + reportText(settings_)),
        item(" L  Load configuration file"),
        item(" N  Number of output lines per flare: " + value(options.ThreeLines ? "3" : "1")),
        item(" S  Source: " + value(sourceText(run.Source))),
        item(" U  Units: " + value(unitsText(site.Units))),
        item("ESC Save configuration/Quit"),
    });
  }

  /// A batch run that nobody attends ends here, and its fatal report is all that will be seen.
  Key awaitKey() {
    try {
      return screen_.menuKey(kPromptRow);
    } catch (const platform::FatalError&) {
      // With no obstacle pending, the error about the ended input goes on unchanged.
      if (obstacle_) throw platform::FatalError("cannot compute: " + *obstacle_);
      throw;
    }
  }

  Next handle(Key key) {
    auto& [run, site, options] = settings_;
    // Small letters are turned into capitals, so 'f' works like 'F'; other key codes go through as
    // they are.
    switch (key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key) {
      case platform::kF1: askElementFile(); break;
      case platform::kF2: LOCATION(site, screen_); break;
      case platform::kF3: TIMEMENU(run, screen_); break;
      case platform::kF4: ask(kDuration, run.SearchDur); break;
      case platform::kF5:
        // Done only after an accepted answer: 95 passes kTwilight and is stored as 90, while a
        // blank answer leaves the old value alone.
        if (ask(kTwilight, run.SunAng)) run.SunAng = std::min(run.SunAng, 90.0);
        break;
      case platform::kF6: ask(kElevation, run.MinElev); break;
      case platform::kF7: ask(kMirror, options.MaxMirror); break;
      case platform::kF8: ask(kNightLimit, options.NightMagLim); break;
      case platform::kF9: ask(kDayLimit, options.DayMagLim); break;
      case platform::kF10: return compute();
      case 'F': OUTPUTMENU(run, options, screen_); break;
      case 'L': return loadConfiguration();
      // N, S and U ask nothing and leave no text behind, so the menu can be drawn over itself
      // without a clear.
      case 'N': options.ThreeLines = !options.ThreeLines; return Next::kDrawInPlace;
      case 'S':
        toggle(run.Source, LightSource::kSun, LightSource::kMoon);
        return Next::kDrawInPlace;
      case 'U':
        toggle(site.Units, UnitSystem::kMetric, UnitSystem::kEnglish);
        return Next::kDrawInPlace;
      case platform::kEscape: return saveAndQuit();
      default: screen_.console().overwrite(kBell); return Next::kWait;
    }
    // The keys that get here have opened a question or a menu of their own, so the screen is
    // cleared before the main menu returns.
    return Next::kDraw;
  }

  /// Asks until `setting` has a new value, or a blank answer leaves it (false).
  template <typename Number>
  bool ask(const Question& question, Number& setting) {
    // For kMirror, 30 is stored, 45 draws the complaint and the question again, and "abc" brings
    // back the question without a word.
    while (true) {
      const std::string answer = screen_.ask(at(kPromptColumn, question.prompt), kLineWidth);
      if (answer.empty()) return false;
      // Besides erasing the old dialogue, this leaves the cursor at the prompt row, where a
      // complaint or the repeated question then starts.
      screen_.CLEAREOP(kPromptRow);
      const std::optional<float> number = platform::readNumber<float>(answer);
      if (number && question.accepts(*number)) {
        setting = *number;
        return true;
      }
      if (number && question.complaint)
        complain(question.complaintColumn, kRed, question.complaint);
    }
  }

  // A blank answer keeps the present name, but the loop ends only when the named file exists. So a
  // blank does not get out while that file is missing.
  void askElementFile() {
    do {
      const std::string answer =
          screen_.ask(at(kPromptColumn, "Enter Iridium TLE filename: "), kNameWidth);
      if (!answer.empty()) settings_.run.EphemFile = answer;
    } while (!findElementFile());
  }

  /// Tells the user if it is not there.
  bool findElementFile() {
    if (fileExists(settings_.run.EphemFile)) return true;
    complain(31, kRed, "TLE file not found");
    return false;
  }

  Next compute() {
    if (!findElementFile()) {
      // Set here and not through refuse, because findElementFile has already told the user, and
      // refuse would show a second message.
      obstacle_ = "TLE file not found: \"" + settings_.run.EphemFile + '"';
      return afterMessage();
    }
    if (const auto setting = impossibleSetting(settings_)) return refuse("impossible " + *setting);
    if (const auto fault = reportNameFault(settings_, aux_)) {
      return refuse("report \"" + settings_.run.ReportFile + "\" (ReportFile) " + *fault);
    }
    return Next::kSearch;
  }

  // Stores the reason before showing it, so that it is at hand if the input ends before the next
  // menu is drawn.
  Next refuse(const std::string& obstacle) {
    obstacle_ = obstacle;
    complain(kPromptColumn, kRed, "Cannot compute: " + obstacle + ".");
    return afterMessage();
  }

  Next loadConfiguration() {
    const std::string answer =
        screen_.ask(at(kPromptColumn, "Enter configuration filename: "), kNameWidth);
    if (answer.empty()) {
      screen_.CLEAREOP(kPromptRow);
      return afterMessage();
    }
    const std::string name = configFileFor(answer);
    if (!fileExists(name)) {
      complain(kPromptColumn, kYellow, "Configuration file \"" + name + "\" not found.");
      return afterMessage();
    }
    // Taken over only once the file is known to exist. From then on it is the name offered for
    // saving, and one that the report may not replace.
    aux_.ConfigFile = name;
    READCONFIG(name, /*quiet=*/true, settings_, screen_);
    // Has to follow READCONFIG, since it works on the run settings as the file has left them.
    loadAutomaticDate(settings_.run);
    // The loaded file can switch batch mode on; the search is then tried at once, just as run does
    // on entry.
    return settings_.options.Batch ? compute() : Next::kDraw;
  }

  /// Long names can push the menu's last lines into the rows that were just cleared. A batch run
  /// has no menu to mend.
  Next afterMessage() const { return settings_.options.Batch ? Next::kWait : Next::kDrawInPlace; }

  // An overwrite that the user declines leads back to the question whether to save at all, and a
  // no there ends the loop without saving. Saved or not, the program ends only on a yes to the
  // last question; another key returns to the menu.
  Next saveAndQuit() {
    while (wantsToSave()) {
      const bool settled = askWhereToSave();
      screen_.CLEAREOP(kPromptRow);  // The rest of the dialogue might not fit below.
      if (settled) {
        saveConfiguration(aux_.ConfigFile, settings_, screen_);
        break;
      }
    }
    if (!isYes(screen_.askKey(at(kColumn, "Exit program? [N] ")))) return Next::kDraw;
    // Resets the text attributes to white on black, so that the menu's colours do not stay behind
    // in the terminal.
    screen_.console().line("\x1b[0;37;40m");
    return Next::kQuit;
  }

  // Enter counts as yes here, because the prompt offers Y as its default. The exit question offers
  // N, so it tests isYes alone.
  bool wantsToSave() {
    const Key key = screen_.askKey(at(kColumn, "Save current configuration parameters? [Y] "));
    return key == platform::kEnter || isYes(key);
  }

  /// False if the user names another file that exists, and then shrinks from overwriting it.
  bool askWhereToSave() {
    // A reference, so a confirmed answer becomes the configuration name that saveAndQuit writes
    // to. A declined one leaves the name as it was.
    std::string& name = aux_.ConfigFile;
    const std::string tag =
        fileExists(name) ? coloured(kYellow, "-Warning: will overwrite") : coloured(kGreen, "-New");
    const std::string answer =
        screen_.ask(at(kColumn, "Enter filename [" + name + tag + "]: "), kNameWidth);
    // A blank answer accepts the name in brackets. Its tag has already warned of an overwrite, so
    // there is no second question.
    if (answer.empty()) return true;

    const char* warning = "Warning: this file exists and will be overwritten.  Continue? ";
    // The question is put only if the file exists; a new name counts as confirmed without one.
    const bool confirmed =
        !fileExists(answer) || YES(screen_.ask(at(kColumn, coloured(kYellow, warning)), 1));
    if (confirmed) name = answer;
    return confirmed;
  }

  // Holds the program for the reading time and then clears the prompt rows, so a caller can ask or
  // draw again straight away.
  void complain(int column, std::string_view colour, std::string_view message) {
    screen_.console().line(at(column, coloured(colour, message)));
    screen_.clearAfterReading(kPromptRow);
  }

  flare::Settings& settings_;
  SiteAux& aux_;
  Screen& screen_;
  std::optional<std::string> obstacle_;  ///< Why a search was refused, until the menu is drawn.
};

}  // namespace

Choice GETINPUTS(flare::Settings& settings, SiteAux& aux, Screen& screen,
                 const std::optional<std::string>& obstacle) {
  return MainMenu(settings, aux, screen).run(obstacle);
}

}  // namespace flareapp
