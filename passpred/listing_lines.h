// The lines of the listing, column by column. A value too wide for its field is asterisks.
#pragma once

#include <optional>
#include <string>

#include "passpred/magnitude_table.h"
#include "passpred/prediction_store.h"
#include "passpred/run_control.h"
#include "passpred/run_state.h"

namespace passpred {

/// All that decides how a prediction is printed.
struct ListingSettings {
  TimeBase Time;
  PrintFormat Format;
  ListingOptions Options;
};

/// The morning or the evening of one local date.
struct Page {
  long Mjd = 0;
  bool Morning = false;

  bool operator==(const Page&) const = default;
};

/// The first line of the listing: the site and the main settings of `run`.
std::string siteHeaderLine(const RunControl& run);

/// The page of a prediction for `time`, in days since 0 h UT of DayZero.
Page pageOf(double time, const TimeBase& base);

/// The date of `page` and the times of twilight.
std::string pageHeadLine(const Page& page, const TimeBase& base);

/// The names of the columns.
std::string columnHeadings(const PrintFormat& format);

/// The columns of one prediction.
std::string recordLine(const Prediction& prediction, const ListingSettings& settings);

/// Whether `format` names the satellite at the end of a pass's first line, rather than above it.
bool isCompact(const PrintFormat& format);

/// What names the satellite: a line of its own, or in a compact format the end of a line.
std::string identification(const MagnitudeRecord& satellite, const PrintFormat& format);

/// The line that follows the first of a pass in a compact format, if there is to be one.
std::optional<std::string> commentLine(const MagnitudeRecord& satellite, const PrintFormat& format);

}  // namespace passpred
