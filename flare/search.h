#pragma once

#include "astro/sgp4.h"
#include "flare/follow_up.h"
#include "flare/report_line.h"
#include "flare/settings.h"
#include "platform/keyboard.h"

namespace flare {

struct Satellite {
  SatelliteLabel label;
  astro::MeanElements elements;
};

enum class SearchEnd {
  kCompleted,
  kOrbitFailed,  ///< The elements are unusable, or the satellite has come down.
  kTerminated,   ///< The user pressed ESC.
};

/// Finds the flares of `satellite` over the whole search, whose start date must be valid. After
/// every step `keyboard` is polled: SPACE pauses and ESC stops. The screen is told why a search
/// ends early, and a flare still under way at any end is not recorded.
SearchEnd SATPOS(const Satellite& satellite, const Settings& settings, const FlareOutput& output,
                 platform::Keyboard& keyboard);

}  // namespace flare
