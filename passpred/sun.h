#pragma once

namespace passpred {

/// Where the Sun stands among the stars, or how much that changes in a day.
struct SunPlace {
  float Ra = 0;  ///< Right ascension, radians.
  float SinDec = 0;
  float CosDec = 0;
};

/// The Sun around one instant, and the night that begins nearest to it.
struct SunOfDay {
  SunPlace Place;         ///< At the instant, with Ra from 0 to 2 pi.
  SunPlace Rate;          ///< The change over the day that follows.
  float EveningHour = 0;  ///< When the Sun sinks to 10 degrees below the horizon.
  float MorningHour = 0;  ///< When it is back there; EveningHour if it never gets that low.

  /// The place `days` after the instant, along a straight line.
  SunPlace after(float days) const;
};

/// The Sun at the Modified Julian Date `mjd` for a site at the geocentric `latitude` and the west
/// `longitude`, in radians. The hours are UT, counted from the midnight nearest to `mjd` (the later
/// one at noon); they can be negative.
SunOfDay sunpos(float mjd, float latitude, float longitude);

}  // namespace passpred
