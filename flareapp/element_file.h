#pragma once

#include <optional>
#include <string>
#include <vector>

#include "astro/sgp4.h"
#include "platform/console.h"
#include "platform/text_file.h"

namespace flareapp {

struct ElementSet {
  std::string NameLine;  ///< Empty when the set has none.
  int NoradNumber = 0;
  astro::MeanElements elements;
};

/// A file of two-line element sets, with or without name lines. Checksums are not verified.
class ElementFile {
 public:
  /// Faults in the file are shown on `console` as warnings.
  ElementFile(const std::string& name, platform::Console& console)
      : file_(platform::TextReader::open(name)), console_(console) {}

  /// The next set that can be read; nothing at the end of the file.
  std::optional<ElementSet> next();

 private:
  bool advance();
  void warnOfStrayLineFeed();
  void warnOfUnreadableLine();

  platform::TextReader file_;
  platform::Console& console_;
  std::string ElementLine_;
  bool afterStrayLineFeed_ = false;
  bool LineFeedWarned_ = false;
};

/// Shows a warning about the element file in place of the progress line.
void showWarning(platform::Console& console, const std::vector<std::string>& lines);

}  // namespace flareapp
