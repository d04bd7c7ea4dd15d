#pragma once

#include <string>
#include <vector>

#include "flare/report_line.h"
#include "flare/settings.h"
#include "flareapp/start_up.h"
#include "platform/console.h"
#include "platform/text_file.h"

namespace flareapp {

/// The report file of one search. It takes the flares in the order in which they are found, so
/// that they survive whatever happens, and becomes the final report only at the end.
class FlareReport {
 public:
  /// Creates the file, or empties it, and denies it to other writers.
  explicit FlareReport(const std::string& name) : file_(platform::TextWriter::create(name)) {}

  void add(const flare::ReportRecord& record);

  /// Replaces the records by the final report: a head that describes the search, then the flares in
  /// time order, in the layout that `settings` choose. Without flares the file stays empty.
  void finish(const flare::Settings& settings, const SiteAux& aux, platform::Console& console);

 private:
  platform::TextWriter file_;
  std::vector<flare::ReportRecord> records_;
};

}  // namespace flareapp
