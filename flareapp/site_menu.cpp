/*
 * Runs the menu in which the observer's site is edited. LOCATION hands runSubMenu two callbacks:
 * one draws the site as it stands, the other turns a key into a question or a City File action.
 * Answers go straight into the caller's SiteBlock, so there is nothing to confirm or undo on
 * leaving. A blank answer to a question asked here keeps the old value.
 */
#include <cmath>

#include "flare/units.h"
#include "flareapp/city_file.h"
#include "flareapp/setting_text.h"
#include "flareapp/sub_menus.h"
#include "platform/number_reader.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace flareapp {
namespace {

using flare::SiteBlock;
using platform::formatFixed;

constexpr int kColumn = 10;
constexpr int kPromptRow = 17;
constexpr std::size_t kAnswerWidth = 40;

void draw(const SiteBlock& site, Screen& screen) {
  // Alt is multiplied by the factor of the chosen units for display, and askAltitude divides by
  // the same factor. The two must stay inverse, or an altitude would change by being typed in as
  // shown.
  const std::string altitude =
      formatFixed(site.Alt * altitudeFactor(site.Units), 7, 1) + " " + altitudeUnit(site.Units);
  screen.drawMenu({
      "",
      at(28, coloured(kGreen, "OBSERVER SITE INFORMATION")),
      "",
      at(kColumn, "F1  City File name: " + value(site.CityFile)),
      at(kColumn, "F2  Site name: " + value(site.SiteName)),
      at(kColumn, "F3  Site latitude: " + angleValue(site.Lat, 8, 4)),
      at(kColumn, "F4  Site longitude: " + angleValue(site.Long, 9, 4)),
      at(kColumn, "F5  Site altitude: " + value(altitude)),
      at(kColumn, "F6  Local timezone hour: " + value(platform::formatSigned(site.Zone, 5, 1))),
      at(kColumn, "F7  Search for site in City File"),
      at(kColumn, "F8  Add current site to City File"),
      at(kColumn, "ENT Return to Main Menu"),
  });
}

void askName(const std::string& what, std::string& name, Screen& screen) {
  const std::string answer = screen.ask(at(kColumn, "Enter " + what + " name: "), kAnswerWidth);
  if (!answer.empty()) name = answer;
}

/// Asks until the answer is a number within `limit` either way; nothing for a blank one.
std::optional<double> askNumber(const std::string& prompt, double limit, Screen& screen) {
  // Seven new lines below row 17 end on row 24, the last one of the smaller screen.
  constexpr int kRowsForPrompts = 7;
  for (int asked = 1;; ++asked) {
    const std::string answer = screen.ask(at(kColumn, prompt), kAnswerWidth);
    if (answer.empty()) return std::nullopt;
    const std::optional<double> number = platform::readNumber<double>(answer);
    // An unreadable number and one out of range are treated alike: the question simply comes
    // again. A NaN fails the comparison too, even when the limit is HUGE_VAL.
    if (number && std::abs(*number) <= limit) return number;
    if (asked % kRowsForPrompts == 0) screen.CLEAREOP(kPromptRow);  // Or the menu would scroll.
  }
}

void askAltitude(SiteBlock& site, Screen& screen) {
  const std::string unit = platform::trimmed(altitudeUnit(site.Units));
  const std::string prompt = "Enter site altitude above sea level (" + unit + "): ";
  if (const auto altitude = askNumber(prompt, HUGE_VAL, screen)) {
    site.Alt = *altitude / altitudeFactor(site.Units);
  }
}

void askZone(SiteBlock& site, Screen& screen) {
  // HUGE_VAL switches off the limit in askNumber, which would repeat the question without a word.
  // The range is checked here instead, so that 24 brings up the message before the next try. A
  // blank answer ends the loop and leaves the zone alone.
  while (const auto zone = askNumber("Enter local timezone hour: ", HUGE_VAL, screen)) {
    if (std::abs(*zone) <= kWidestZone) {
      site.Zone = static_cast<float>(*zone);
      return;
    }
    screen.console().line(at(23, coloured(kRed, "Zone must be from -23.5 to 23.5")));
    screen.clearAfterReading(kPromptRow);
  }
}

/// Tells the user if it is not there.
bool findCityFile(const SiteBlock& site, Screen& screen) {
  if (platform::fileExists(site.CityFile)) return true;
  screen.replaceLine(at(kColumn, coloured(kRed, "City file " + site.CityFile + " not found.")));
  // The menu is redrawn after this key, so the message needs its time now.
  screen.DELAY(kReadingSeconds);
  return false;
}

void addSite(const SiteBlock& site, Screen& screen) {
  appendToCityFile(site);
  const std::string confirmation = "Site \"" + site.SiteName + "\" added to City File.";
  screen.console().line(at(kColumn, coloured(kGreen, confirmation)));
  screen.DELAY(kReadingSeconds);
}

/// False for a key without a meaning.
bool handle(platform::Key key, SiteBlock& site, Screen& screen) {
  switch (key) {
    case platform::kF1: askName("City File", site.CityFile, screen); break;
    case platform::kF2: askName("ground site", site.SiteName, screen); break;
    case platform::kF3:
      // The old latitude is the fallback for a blank answer.
      site.Lat =
          askNumber("Enter geodetic latitude from -90 to 90: ", 90, screen).value_or(site.Lat);
      break;
    case platform::kF4:
      site.Long =
          askNumber("Enter longitude (- for W, + for E): ", 180, screen).value_or(site.Long);
      break;
    case platform::kF5: askAltitude(site, screen); break;
    case platform::kF6: askZone(site, screen); break;
    case platform::kF7:
      // A missing file still counts as a handled key: the user has had a message, so the bell
      // stays silent.
      if (findCityFile(site, screen)) GETSITE(site, screen);
      break;
    case platform::kF8:
      if (findCityFile(site, screen)) addSite(site, screen);
      break;
    // Gives the bell and no new drawing.
    default: return false;
  }
  return true;
}

}  // namespace

void LOCATION(SiteBlock& site, Screen& screen) {
  screen.runSubMenu(
      kPromptRow, [&] { draw(site, screen); },
      [&](platform::Key key) { return handle(key, site, screen); });
}

}  // namespace flareapp
