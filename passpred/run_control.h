// One run, as the control file describes it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace passpred {

/// A file name ends by this column of its line, and messages show it this wide.
constexpr std::size_t kFileNameWidth = 40;

/// The longest names of a site and of a time zone.
constexpr std::size_t kSiteNameWidth = 24;
constexpr std::size_t kZoneLabelWidth = 4;

/// The value of MaxSteps that sets no limit.
constexpr int kUnlimitedSteps = 99;

/// When and where to search, and which points to list.
struct RunParameters {
  int Year = 0;
  int Month = 0;
  int StartDay = 0;     ///< Of the month; a night counts under the date of its morning.
  int StopDay = 0;      ///< Likewise. Either may lie outside the month.
  float StartHour = 0;  ///< Hours after the evening twilight, or UT.
  float EndHour = 0;    ///< Hours after the morning twilight, or UT.
  float Latitude = 0;   ///< Geodetic, degrees north.
  float Longitude = 0;  ///< Degrees west.
  float HeightFt = 0;
  int EquinoxYear = 1950;        ///< Of the listed right ascension and declination.
  float MagnitudeLimit = 12;     ///< The faintest that is listed.
  int MinAltitudeDeg = 15;       ///< Listed points are higher than this.
  float StepFactor = 1;          ///< Scales the step along a pass.
  bool IncludeShadowed = false;  ///< List points in the Earth's shadow too.
  bool StepThroughPass = false;  ///< List points before and after the closest one.
  int MaxSteps = 0;              ///< On each side of the closest point.
};

/// The site's name, and how its hours are meant.
struct SiteLabel {
  std::string Name;
  char WindowFlag = ' ';  ///< "A" makes StartHour and EndHour UT.
};

/// The observer's clock.
struct TimeZone {
  float ZoneOffset = 0;  ///< Local time less UT, hours.
  std::string ZoneLabel;
  int ClockFormat = 24;  ///< 12 selects the 12-hour clock.
};

/// How the element files are read.
struct ElementOptions {
  bool LoadIntoMemory = false;  ///< Once for the run, rather than once a day.
  bool NewestOnly = false;      ///< Use only the newest set of each satellite.
};

/// The units and the spacing of the listing.
struct ListingOptions {
  bool Miles = false;      ///< Statute miles, rather than kilometres.
  bool BlankLine = false;  ///< Before each pass.
};

/// The satellites wanted, by number or by flag; all of them when both lists are empty.
struct SatelliteSelection {
  std::vector<int> NcatList;  ///< Catalogue numbers.
  std::string FlagCodes;      ///< Flags of the magnitude file.

  /// Whether the selection is by catalogue number.
  bool ByNcat() const { return !NcatList.empty(); }

  /// Whether `ncat` is in NcatList.
  bool hasNcat(int ncat) const { return std::count(NcatList.begin(), NcatList.end(), ncat) > 0; }

  /// Whether `flag` is in FlagCodes.
  bool hasFlag(char flag) const { return FlagCodes.find(flag) != FlagCodes.npos; }
};

/// A part of the sky fixed to the horizon, in radians.
struct AltAzWindow {
  bool Active = false;
  float MinAlt = 0;
  float MaxAlt = 0;
  float AzFrom = 0;
  float AzTo = 0;
};

/// A part of the sky fixed to the stars, in radians and of date.
struct RaDecWindow {
  bool Active = false;
  float RaFrom = 0;
  float RaTo = 0;
  float DecMin = 0;
  float DecMax = 0;
};

/// The columns of the listing.
struct PrintFormat {
  char Letter = 'A';       ///< A, B, C, D, E or R.
  char RangePhase = ' ';   ///< P shows the phase angle in place of the range in B and C.
  char Column5Flag = ' ';  ///< N drops the comments of B and C; D adds the extra text to A.
  char Column7Flag = ' ';  ///< A counts azimuths from south.

  /// Whether passes are listed whatever their light.
  bool AllPassesMode() const { return Letter == 'R'; }

  /// Whether the magnitude file's extra text is shown.
  bool ExtraTextFlag() const { return Letter == 'A' && Column5Flag == 'D'; }
};

/// What the parameter lines of one run say.
struct RunControl {
  RunParameters Parameters;
  SiteLabel Label;
  TimeZone Zone;
  ElementOptions Elements;
  ListingOptions Listing;
  SatelliteSelection Selection;
  AltAzWindow AltAz;
  RaDecWindow RaDec;
  PrintFormat Format;

  /// Whether the hours are UT, rather than offsets from twilight.
  bool hasAbsoluteWindow() const { return Format.AllPassesMode() || Label.WindowFlag == 'A'; }
};

/// The two magnitude files of a run.
struct MagnitudeFileNames {
  std::string IntrinsicFile;
  std::string OverrideFile = "none";

  /// Whether an override file is named.
  bool hasOverride() const { return OverrideFile != "none"; }
};

/// The element files of a run.
struct ElementFileList {
  std::vector<std::string> FileNames;
  bool CombinePending = false;  ///< Another run follows, for the same listing.
};

}  // namespace passpred
