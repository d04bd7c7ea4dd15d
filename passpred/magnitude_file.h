#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "passpred/magnitude_table.h"
#include "passpred/run_control.h"
#include "platform/console.h"

namespace passpred {

/// The intrinsic magnitudes and the override file, read once for all the runs of a chain.
class MagnitudeFiles {
 public:
  explicit MagnitudeFiles(const MagnitudeFileNames& names);

  /// The intrinsic magnitudes of the satellites in `selection`, with the override file laid over
  /// them; comments take less room `withExtraText`. A missing file, a bad line or a capacity that
  /// runs out is reported on `console`, unless an earlier load has, and the table holds the rest.
  MagnitudeTable load(const SatelliteSelection& selection, bool withExtraText,
                      platform::Console& console);

 private:
  bool hasOverride_;
  std::optional<std::vector<std::string>> intrinsicLines_;  ///< Nothing if the file is missing.
  std::optional<std::vector<std::string>> overrideLines_;
  std::set<std::string> reported_;
};

}  // namespace passpred
