/*
 * Looks up observer sites in a text file and adds new ones to it. GETSITE reads line by line,
 * parses each into a City, filters by name and asks the user, and it changes the site block only
 * once a record is accepted. appendToCityFile writes the same layout that readCity parses, so the
 * two must change together.
 */
#include "flareapp/city_file.h"

#include "astro/earth.h"
#include "flareapp/setting_text.h"
#include "platform/number_reader.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace flareapp {
namespace {

using platform::UPPERCASE;

constexpr std::size_t kCityNameWidth = 40;
constexpr std::string_view kEndOfName = "\",";

struct City {
  std::string name;
  astro::LatLon place;
  double altitude = 0;  ///< Metres.
};

std::optional<City> readCity(std::string_view line) {
  const std::size_t marker = line.find(kEndOfName);
  // A marker at 0 leaves no room for the opening quote, and marker - 1 would wrap round to a huge
  // length. In "Rome",12.5,41.9,20 the marker is at 5, so the name is the 4 characters from 1 and
  // the numbers start at 7.
  if (marker == line.npos || marker == 0) return std::nullopt;
  City city;
  city.name = platform::clipped(line.substr(1, marker - 1), kCityNameWidth);
  platform::FreeFormat numbers(line.substr(marker + kEndOfName.size()));
  const bool sound =
      numbers.readAll(city.place.lon, city.place.lat, city.altitude) && isOnEarth(city.place);
  return sound ? std::optional(city) : std::nullopt;
}

bool isAccepted(const City& city, Screen& screen) {
  const std::string question = "Found \"" + city.name + "\" -- Accept? [Yes] ";
  const std::string answer = screen.askInPlace(at(10, coloured(kGreen, question)), 1);
  // An empty answer accepts, as the [Yes] in the question promises.
  return answer.empty() || YES(answer);
}

}  // namespace

void GETSITE(flare::SiteBlock& site, Screen& screen) {
  // A blank name finds the padding of every record, and so leafs through the file.
  const std::string key = UPPERCASE(storedText(site.SiteName));
  platform::TextReader file = platform::TextReader::open(site.CityFile);
  while (const std::optional<std::string> line = file.readLine()) {
    const std::optional<City> city = readCity(platform::clipped(*line, kLineWidth));
    if (city && platform::contains(UPPERCASE(platform::fit(city->name, kCityNameWidth)), key) &&
        isAccepted(*city, screen)) {
      site.SiteName = city->name;
      site.Lat = city->place.lat;
      site.Long = city->place.lon;
      site.Alt = city->altitude;
      return;
    }
  }
  // Reached when no name matched and also when the user declined each match; `site` is then
  // unchanged.
  screen.replaceLine(at(10, coloured(kYellow, "Site name not found in " + site.CityFile + ".")));
  screen.DELAY(1);
}

void appendToCityFile(const flare::SiteBlock& site) {
  using platform::formatFixed;
  platform::TextWriter file = platform::TextWriter::append(site.CityFile);
  // Longitude goes before latitude, the order in which readCity takes them back.
  file.writeLine("\"" + platform::clipped(site.SiteName, kCityNameWidth) + "\"," +
                 formatFixed(site.Long, 11, 6) + "," + formatFixed(site.Lat, 10, 6) + "," +
                 formatFixed(site.Alt, 12, 0));
  file.close();
}

}  // namespace flareapp
