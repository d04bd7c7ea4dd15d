// What the user can choose about a flare search, with the defaults.
#pragma once

#include <cstdint>
#include <string>

#include "astro/calendar.h"

namespace flare {

enum class LightSource { kSun, kMoon };

/// Kilometres and metres, or statute miles and feet.
enum class UnitSystem { kMetric, kEnglish };

struct RunSettings {
  std::string EphemFile = "iridium.tle";
  std::int16_t StartYear = 0;
  std::int16_t StartMonth = 0;
  std::int16_t StartMonthDay = 0;
  double StartTime = 0;    ///< Hours.
  bool LocalStart = true;  ///< The start and all printed times are local time, not UT.
  bool AutoDate = true;    ///< Today's date replaces the one in the configuration file.
  double SearchDur = 7;    ///< Days.
  double SunAng = -6;      ///< The Sun's elevation that parts day from night, degrees.
  std::string ReportFile = "glintrex.out";
  float MinElev = 10;  ///< Degrees.
  LightSource Source = LightSource::kSun;

  astro::Date startDate() const { return {StartYear, StartMonth, StartMonthDay}; }

  void setStartDate(const astro::Date& date) {
    StartYear = static_cast<std::int16_t>(date.year);
    StartMonth = static_cast<std::int16_t>(date.month);
    StartMonthDay = static_cast<std::int16_t>(date.day);
  }
};

struct SiteBlock {
  double Lat = 0;   ///< Geodetic, degrees north.
  double Long = 0;  ///< Degrees east.
  double Alt = 5;   ///< Metres, whatever the units.
  float Zone = 0;   ///< Local time less UT, hours.
  std::string CityFile = "plomat.cty";
  std::string SiteName = "Long Beach, California";
  UnitSystem Units = UnitSystem::kMetric;
};

struct SearchOptions {
  bool Report = true;      ///< Write a report file.
  float MaxMirror = 4;     ///< The largest off-specular angle to report, degrees.
  bool ThreeLines = true;  ///< A flare's start and end as well as its maximum.
  bool Brief = false;      ///< The brief layout of the report file, not the verbose one.
  float NightMagLim = 2;   ///< A flare must be brighter than this by night,
  float DayMagLim = -4;    ///< and than this by day.
  bool Batch = false;      ///< Search at once, without the menu, and then end.
};

/// All that a configuration file holds.
struct Settings {
  RunSettings run;
  SiteBlock site;
  SearchOptions options;
};

}  // namespace flare
