#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "passpred/element_file.h"
#include "passpred/magnitude_table.h"
#include "passpred/run_control.h"
#include "platform/console.h"

namespace passpred {

/// Element sets held in memory, 2000 at most.
using ElementTable = std::vector<ElementRecord>;

/// The element sets of one run, from memory or from the files anew for each day.
class ElementSource {
 public:
  /// Takes one set, which is valid only for the call.
  using Visitor = std::function<void(const ElementRecord&)>;

  /// `magnitudes` has the flags by which `selection` chooses. Both must outlive the source.
  ElementSource(const ElementFileList& files, const ElementOptions& options,
                const SatelliteSelection& selection, const MagnitudeTable& magnitudes,
                platform::Console& console);

  /// Loads the files, if they are to be held in memory. False, after a message, when that yields
  /// no set at all.
  bool load();

  /// Hands `visit` each set in turn.
  void elems(const Visitor& visit) const;

 private:
  bool isSelected(int ncat) const;
  void readInSequence(const Visitor& visit) const;

  /// Hands `take` the sets of all files until it is false. A missing file draws `ifMissing`.
  void readFiles(std::string_view ifMissing,
                 const std::function<bool(const ElementRecord&)>& take) const;

  std::vector<std::string> fileNames_;
  ElementOptions options_;
  const SatelliteSelection& selection_;
  const MagnitudeTable& magnitudes_;
  platform::Console& console_;
  ElementTable table_;
};

}  // namespace passpred
