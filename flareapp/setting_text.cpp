/*
 * Formats settings and single values as text; the functions share no state. Times go through
 * HRSTOHMS, which rounds decimal hours to whole seconds before startTimeText sets the parts in
 * fixed fields. The unit, light source and time label texts are padded so that both choices take
 * the same width.
 */
#include "flareapp/setting_text.h"

#include <algorithm>

#include "flareapp/screen.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace flareapp {

using platform::formatInt;
using platform::formatZeroPadded;

Hms HRSTOHMS(double hours) {
  // Half a second in hours. Added before the fractions are cut off, it turns truncation into
  // rounding: 9.99999 hours becomes about 10.000129, which gives 10:00:00 rather than 9:59:59.
  constexpr double kHalfSecond = 0.000138889;
  // The clamp has to come before the cast, since casting a double beyond the range of int is
  // undefined.
  const double rounded = std::clamp<double>(hours, INT16_MIN, INT16_MAX) + kHalfSecond;
  const int h = static_cast<int>(rounded);
  const double minutes = (rounded - h) * 60;
  const int m = static_cast<int>(minutes);
  return {h, m, static_cast<int>((minutes - m) * 60)};
}

std::string startTimeText(const flare::RunSettings& run, platform::Overflow overflow) {
  const auto [h, m, s] = HRSTOHMS(run.StartTime);
  return formatInt(h, 2, overflow) + ":" + formatZeroPadded(m, 2, overflow) + ":" +
         formatZeroPadded(s, 2, overflow);
}

std::string startDateText(const flare::RunSettings& run, platform::Overflow overflow) {
  return formatInt(run.StartYear, 4, overflow) + "/" + formatInt(run.StartMonth, 2, overflow) +
         "/" + formatInt(run.StartMonthDay, 2, overflow);
}

std::string timeTypeText(const flare::RunSettings& run) { return run.LocalStart ? "Local" : "UTC"; }

std::string timeLabel(const flare::RunSettings& run) {
  return run.LocalStart ? "Local Time" : " UTC Time ";
}

std::string unitsText(flare::UnitSystem units) {
  return units == flare::UnitSystem::kEnglish ? "English" : "Metric ";
}

std::string sourceText(flare::LightSource source) {
  return source == flare::LightSource::kMoon ? "Moon" : "Sun ";
}

std::string yesOrNo(bool flag) { return flag ? "Yes" : "No"; }

std::string angleValue(double degrees, std::size_t width, int decimals) {
  return value(platform::formatFixed(degrees, width, decimals) + kDegreeSign);
}

std::string overwriteTag(const std::string& name) {
  return platform::fileExists(name) ? coloured(kYellow, "[Warning: will overwrite]")
                                    : coloured(kGreen, "[New]");
}

std::string storedText(std::string_view text) {
  return platform::isBlank(text) ? " " : platform::trimmed(text);
}

}  // namespace flareapp
