#pragma once

#include "passpred/magnitude_table.h"
#include "passpred/run_control.h"
#include "platform/console.h"

namespace passpred {

/// Reads the intrinsic magnitudes of the satellites in `selection` and lays the override file over
/// them, with their extra texts if `withExtraText`. A missing file, a bad line or a capacity that
/// runs out is reported on `console`, and the table holds the rest.
MagnitudeTable loadMagnitudes(const MagnitudeFileNames& names, const SatelliteSelection& selection,
                              bool withExtraText, platform::Console& console);

}  // namespace passpred
