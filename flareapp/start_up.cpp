/*
 * Builds the settings with which the program starts. The command line gives the name of a
 * configuration file, and firstSettings reads that file over the defaults. If this fails, the user
 * is asked for a place and a zone, with a built-in site to fall back on. The automatic date is
 * applied last, over whatever date the file has set.
 */
#include "flareapp/start_up.h"

#include <cmath>
#include <utility>

#include "astro/earth.h"
#include "flareapp/config_file.h"
#include "flareapp/setting_text.h"
#include "platform/clock.h"
#include "platform/number_reader.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace flareapp {
namespace {

constexpr astro::LatLon kDefaultPlace = {33.7602, -118.1295};
// Goes with kDefaultPlace; a place that the user typed gets a zone that the user typed.
constexpr float kDefaultZone = -8;

/// The two numbers may come on one line or on several.
std::optional<astro::LatLon> askPlace(Screen& screen) {
  screen.console().line();
  screen.console().line("Enter your latitude, longitude.  Use negative angles for");
  std::string prompt = std::string("west longitudes and south latitudes: ") + kGreen;
  std::vector<double> angles;
  while (angles.size() < 2) {
    // std::exchange spends the prompt on the first line, so a second line is read without
    // repeating it.
    const std::string answer = screen.ask(std::exchange(prompt, ""), kLineWidth);
    platform::FreeFormat numbers(answer);
    while (angles.size() < 2 && !numbers.atEnd()) {
      // The new element is filled in place. One unreadable number gives up the whole answer, and
      // askSite then takes the default site.
      if (!numbers.read(angles.emplace_back())) return std::nullopt;
    }
  }
  const astro::LatLon place = {angles[0], angles[1]};
  return isOnEarth(place) ? std::optional(place) : std::nullopt;
}

float askZone(Screen& screen) {
  const std::string prompt =
      std::string(kWhite) + "Enter your timezone hour (e.g. -5=EST/CDT, -7=MST/PDT): " + kGreen;
  // Unlike the place, the zone has no fallback: the question returns until a number within
  // kWidestZone is given.
  while (true) {
    const std::optional<float> zone = platform::readNumber<float>(screen.ask(prompt, kLineWidth));
    if (zone && std::abs(*zone) <= kWidestZone) return *zone;
  }
}

void askSite(flare::SiteBlock& site, Screen& screen) {
  const std::optional<astro::LatLon> place = askPlace(screen);
  site.Lat = place.value_or(kDefaultPlace).lat;
  site.Long = place.value_or(kDefaultPlace).lon;
  if (place) {
    site.Zone = askZone(screen);
    site.SiteName.clear();
  } else {
    site.Zone = kDefaultZone;
    screen.console().line(
        coloured(kYellow, "Latitude or longitude out of range.  Using defaults."));
    screen.DELAY(kReadingSeconds);  // The menu is about to erase it.
  }
}

}  // namespace

std::string configFileFor(const std::string& typed) {
  // Clipping comes first, so that the name looked up is the name returned. The suffix is added
  // afterwards and may make the result four characters longer than kNameWidth.
  const std::string name = platform::clipped(typed, kNameWidth);
  return platform::fileExists(name) || platform::contains(name, ".") ? name : name + ".CFG";
}

std::string configFileFromArguments(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += argument + " ";
  return platform::isBlank(text) ? "GLINTREX.CFG" : configFileFor(text);
}

flare::Settings firstSettings(const std::string& configFile, Screen& screen) {
  flare::Settings settings;
  const bool found = platform::fileExists(configFile);
  if (!found) {
    screen.console().line("Configuration file \"" + configFile + "\" not found; loading defaults.");
  }
  // The test of `found` keeps READCONFIG from being called for a missing file.
  if (!found || !READCONFIG(configFile, /*quiet=*/false, settings, screen)) {
    askSite(settings.site, screen);
    settings.run.StartTime = platform::localTime().hour;
  }
  loadAutomaticDate(settings.run);
  return settings;
}

void loadAutomaticDate(flare::RunSettings& run) {
  if (!run.AutoDate) return;
  // One reading of the clock serves all three parts, so they agree even around midnight.
  const platform::LocalTime now = platform::localTime();
  run.setStartDate(astro::GETDATE({now.year, now.month, now.day}));
}

}  // namespace flareapp
