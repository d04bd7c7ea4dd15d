/*
 * Runs the menu that sets the start of the search. TIMEMENU gives runSubMenu a drawing and a key
 * callback, both working directly on the caller's RunSettings. A typed date passes two stages:
 * readDate judges its form and complaintAbout its place in the calendar, and only a date that
 * passes both is stored. A typed time is parsed by readTime and kept as decimal hours.
 */
#include "flareapp/setting_text.h"
#include "flareapp/sub_menus.h"
#include "platform/number_reader.h"
#include "platform/text.h"

namespace flareapp {
namespace {

using astro::Date;
using flare::RunSettings;

constexpr int kColumn = 20;
constexpr int kPromptRow = 17;
constexpr std::size_t kAnswerWidth = 20;

void draw(const RunSettings& run, Screen& screen) {
  screen.drawMenu({
      "",
      "",
      at(33, coloured(kGreen, "DATE/TIME MENU")),
      "",
      at(kColumn, "F1  Start date: " + value(startDateText(run))),
      at(kColumn, "F2  Start time: " + value(startTimeText(run))),
      at(kColumn, "F3  Time type: " + value(timeTypeText(run))),
      at(kColumn, "F4  Increment one day"),
      at(kColumn, "F5  Decrement one day"),
      at(kColumn, "F6  Load today's date at run time: " + value(yesOrNo(run.AutoDate))),
      at(kColumn, "ENT Return to Main Menu"),
  });
}

/// Takes what stands before the first `separator` off `text`, the separator with it.
std::string_view takeUpTo(char separator, std::string_view& text) {
  const std::string_view part = text.substr(0, text.find(separator));
  // Without a separator `part` is the whole text, and one more character would be too many; hence
  // the minimum. "2018/1/21" gives "2018" and leaves "1/21".
  text.remove_prefix(std::min(part.size() + 1, text.size()));
  return part;
}

/// "YYYY/MM/DD", or "MM/DD" in `year`. Month and day are not checked.
std::optional<Date> readDate(std::string_view text, int year) {
  constexpr int kFirstYear = 1996;  // No Iridium satellite is older.
  const auto readPart = platform::readNumber<std::int16_t>;
  // The first and the last slash differ only if there are at least two, which means that a year
  // was typed.
  if (text.find('/') != text.rfind('/')) {
    // An unreadable year becomes 0 and so fails the test below. A short year such as 98 fails it
    // as well.
    year = readPart(takeUpTo('/', text)).value_or(0);
    if (year < kFirstYear) return std::nullopt;
  }
  const auto month = readPart(takeUpTo('/', text));
  const auto day = readPart(text);
  if (!month || !day) return std::nullopt;
  return Date{year, *month, *day};
}

/// Hours, then minutes and seconds if wanted, parted by ":" or "."; or "HHMM".
std::optional<Hms> readTime(std::string_view typed) {
  std::string parted = platform::replaced(typed, '.', ':');
  if (!platform::contains(parted, ":") && parted.size() > 2) {
    // A digit in third place is pushed along, and anything else is overwritten: "2130" and "21 30"
    // both become "21:30". Three digits do not work, as "930" becomes "93:0" and hour 93 is
    // refused.
    parted.replace(2, platform::isDigit(parted[2]) ? 0 : 1, ":");
  }
  std::string_view rest = parted;
  Hms time;
  for (int* part : {&time.h, &time.m, &time.s}) {
    // Refuses an empty part that has another after it, as in ":30" or "9::30". Parts missing at
    // the end reach readIntField as an empty field.
    if (rest.starts_with(':')) return std::nullopt;
    const std::optional<int> number = platform::readIntField(takeUpTo(':', rest).substr(0, 2));
    if (!number || *number < 0 || *number > (part == &time.h ? 23 : 59)) return std::nullopt;
    *part = *number;
  }
  return time;
}

/// The line that tells what is wrong with `date`, if anything is.
std::optional<std::string> complaintAbout(const Date& date) {
  // The month is checked first because daysInMonth needs a real one.
  if (!astro::isMonth(date.month) || date.day < 1) {
    return at(28, coloured(kRed, "Day or month out of range."));
  }
  // The year matters for February: 2019/2/29 is answered with 28 days.
  const int days = astro::daysInMonth(date.year, date.month);
  if (date.day <= days) return std::nullopt;
  return at(23, coloured(kRed, "There are only " + std::to_string(days) + " days in that month."));
}

std::string askAndClear(const std::string& prompt, Screen& screen) {
  std::string answer = screen.ask(prompt, kAnswerWidth);
  // Leaves the cursor at the start of the prompt row, where askDate puts a complaint, and keeps
  // repeated questions from running down the screen.
  screen.CLEAREOP(kPromptRow);
  return answer;
}

void askDate(RunSettings& run, Screen& screen) {
  while (true) {
    const std::string answer =
        askAndClear(at(10, "Enter start date (YYYY/MM/DD or MM/DD): "), screen);
    if (answer.empty()) return;
    const std::optional<Date> date = readDate(answer, run.StartYear);
    // A date that cannot be read brings the question back without a message.
    if (!date) continue;
    const std::optional<std::string> complaint = complaintAbout(*date);
    if (!complaint) return run.setStartDate(*date);
    screen.replaceLine(*complaint);
    screen.clearAfterReading(kPromptRow);
  }
}

void askTime(RunSettings& run, Screen& screen) {
  const std::string prompt = at(kColumn, "Enter 24-hr " + timeTypeText(run) + " start time: ");
  while (true) {
    const std::string answer = askAndClear(prompt, screen);
    if (answer.empty()) return;
    if (const std::optional<Hms> time = readTime(answer)) {
      // 21:30 is stored as 21.5.
      run.StartTime = hoursOf(*time);
      return;
    }
  }
}

/// False if the date, as a configuration file may leave it, has no month to step in.
bool stepDate(RunSettings& run, int step) {
  if (!astro::isMonth(run.StartMonth)) return false;
  run.setStartDate(DATEPM1(run.startDate(), step));
  return true;
}

/// False for a key without a meaning.
bool handle(platform::Key key, RunSettings& run, Screen& screen) {
  switch (key) {
    case platform::kF1: askDate(run, screen); break;
    case platform::kF2: askTime(run, screen); break;
    // Only the label changes. StartTime is not converted, so 21:30 UTC becomes 21:30 local time.
    case platform::kF3: run.LocalStart = !run.LocalStart; break;
    case platform::kF4: return stepDate(run, +1);
    case platform::kF5: return stepDate(run, -1);
    // The start date on show stays as it is; the flag takes effect in loadAutomaticDate.
    case platform::kF6: run.AutoDate = !run.AutoDate; break;
    default: return false;
  }
  return true;
}

}  // namespace

void TIMEMENU(RunSettings& run, Screen& screen) {
  screen.runSubMenu(
      kPromptRow, [&] { draw(run, screen); },
      [&](platform::Key key) { return handle(key, run, screen); });
}

}  // namespace flareapp
