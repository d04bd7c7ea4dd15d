#pragma once

#include <functional>
#include <optional>
#include <string>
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

  /// Loads the files if they are to be held in memory, and otherwise reads as far as their first
  /// set. False, after a message, when they yield no set at all.
  bool load();

  /// Hands `visit` each set in turn.
  void elems(const Visitor& visit);

 private:
  bool isSelected(int ncat) const;
  void fillTable();
  void readInSequence(const Visitor& visit);

  /// The next set of the files; nothing after the last, and then they begin anew. A file that is
  /// missing draws a message.
  std::optional<ElementRecord> nextSet();

  std::vector<std::string> fileNames_;
  ElementOptions options_;
  const SatelliteSelection& selection_;
  const MagnitudeTable& magnitudes_;
  platform::Console& console_;
  ElementTable table_;
  std::size_t nextFile_ = 0;
  std::optional<ElementFile> file_;
  /// The set that load() has read, kept for the first day since a pipe cannot be read again.
  std::optional<ElementRecord> firstSet_;
};

}  // namespace passpred
