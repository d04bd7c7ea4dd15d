#include "flareapp/element_file.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/time_scales.h"
#include "flareapp/screen.h"
#include "flareapp/setting_text.h"
#include "platform/number_reader.h"
#include "platform/text.h"

namespace flareapp {
namespace {

using astro::DegToRad;
using astro::kMinutesPerDay;

constexpr double kRadiansPerMinute = 0.004363323129985824;  // One revolution a day.

/// The numbers of one element line by their columns. One that cannot be read counts as 0 and
/// spoils the line.
class Fields {
 public:
  explicit Fields(std::string_view line) : line_(line) {}

  int whole(std::size_t first, std::size_t last) {
    return checked(platform::readIntField(platform::columns(line_, first, last)));
  }

  double real(std::size_t first, std::size_t last, int impliedDecimals = 0) {
    return checked(platform::readRealField(platform::columns(line_, first, last), impliedDecimals));
  }

  /// Six columns of mantissa with the point left out, and two of its power of ten.
  double scientific(std::size_t first) {
    return real(first, first + 5, 5) * std::pow(10.0, whole(first + 6, first + 7));
  }

  bool allReadable() const { return readable_; }

 private:
  template <typename Number>
  Number checked(std::optional<Number> number) {
    readable_ = readable_ && number.has_value();
    return number.value_or(0);
  }

  std::string_view line_;
  bool readable_ = true;
};

bool isLine1(std::string_view line) {
  const auto checksum = static_cast<unsigned char>(platform::column(line, 69));
  return line.starts_with("1 ") && checksum >= '0' && platform::column(line, 70) == ' ';
}

/// Whether `line` begins as an element line does: with its `number`, then the catalogue number.
bool beginsAsLine(char number, std::string_view line) {
  return line.starts_with(number) && platform::column(line, 2) == ' ' &&
         platform::isDigit(platform::column(line, 7));
}

bool readLine1(std::string_view line, ElementSet& set) {
  Fields fields(line);
  astro::MeanElements& elements = set.elements;
  elements.EpochYear = astro::fourDigitYear(fields.whole(19, 20));
  elements.EpochDay = fields.real(21, 32);
  elements.NdotOver2 = fields.real(34, 43) * kRadiansPerMinute / kMinutesPerDay;
  elements.NddotOver6 =
      fields.scientific(45) * kRadiansPerMinute / (kMinutesPerDay * kMinutesPerDay);
  elements.Bstar = fields.scientific(54);
  fields.whole(63, 63);  // The ephemeris type need only be a number.
  return fields.allReadable();
}

bool readLine2(std::string_view line, ElementSet& set) {
  Fields fields(line);
  astro::MeanElements& elements = set.elements;
  set.NoradNumber = fields.whole(3, 7);
  elements.Incl0 = fields.real(9, 16) * DegToRad;
  elements.Node0 = fields.real(18, 25) * DegToRad;
  elements.Ecc0 = fields.real(27, 33, 7);
  elements.ArgPerigee0 = fields.real(35, 42) * DegToRad;
  elements.MeanAnomaly0 = fields.real(44, 51) * DegToRad;
  elements.MeanMotion0 = fields.real(53, 63) * kRadiansPerMinute;
  // What is left of a mean motion that is cut short would still read as a number.
  return fields.allReadable() && line.size() >= 63;
}

/// The name in a name line, which in the three-line form begins with a line number of its own.
std::string nameIn(const std::string& line) {
  const bool numbered = platform::columns(line, 1, 2) == "0 ";
  return platform::trimmed(platform::columns(line, numbered ? 3 : 1, kLineWidth));
}

}  // namespace

std::optional<ElementSet> ElementFile::next() {
  ElementSet set;
  if (!advance()) return std::nullopt;
  while (true) {
    if (isLine1(ElementLine_) && readLine1(ElementLine_, set)) {
      warnOfStrayLineFeed();
      if (!advance()) return std::nullopt;
      if (readLine2(ElementLine_, set)) return set;
      warnOfUnreadableLine();
      set.NameLine.clear();
      continue;  // If line 2 is missing, what stands in its place begins the next set.
    }
    // What is left of a spoilt set is not the name of the next.
    const bool spoilt = isLine1(ElementLine_) || beginsAsLine('1', ElementLine_);
    if (spoilt) warnOfUnreadableLine();
    set.NameLine = spoilt || beginsAsLine('2', ElementLine_) ? "" : nameIn(ElementLine_);
    if (!advance()) return std::nullopt;
    warnOfStrayLineFeed();
  }
}

bool ElementFile::advance() {
  afterStrayLineFeed_ = file_.skipStrayLineFeed();
  const std::optional<std::string> line = file_.readLine();
  if (line) ElementLine_ = platform::clipped(*line, kLineWidth);
  return line.has_value();
}

void ElementFile::warnOfStrayLineFeed() {
  if (!afterStrayLineFeed_ || LineFeedWarned_) return;
  LineFeedWarned_ = true;
  showWarning(console_, {"Warning: TLE file contains extra line-feeds."});
}

void ElementFile::warnOfUnreadableLine() {
  showWarning(console_, {"Warning: cannot read line " + std::to_string(file_.lineNumber()) +
                         " of TLE file; element set skipped."});
}

void showWarning(platform::Console& console, const std::vector<std::string>& lines) {
  console.overwrite(kYellow + lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) console.line(lines[i]);
  console.append(kWhite);
  console.line();
  console.line();
}

}  // namespace flareapp
