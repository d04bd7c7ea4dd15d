#pragma once

#include <gtest/gtest.h>

#include <string>

#include "flare/report_line.h"
#include "tests/support/files.h"

namespace support {

/// Seconds since 0 h on the last of the month before, of a text that begins "YYYY-MM-DD
/// hh:mm:ss.s".
inline double secondsInMonth(const std::string& text) {
  const auto part = [&](int at, int width) { return std::stod(text.substr(at, width)); };
  return ((part(8, 2) * 24 + part(11, 2)) * 60 + part(14, 2)) * 60 + part(17, 4);
}

/// The same of a ReportLine.
inline double secondsOfLine(const flare::ReportLine& line) {
  return secondsInMonth(line.substr(4));
}

inline double numberIn(const flare::ReportLine& line, const flare::Field& field) {
  return std::stod(field.of(line));
}

/// Holds a flare's maximum `line`, in the local time of zone -8, against its `row` of flares.csv.
inline void expectFlare(const flare::ReportLine& line, const CsvRow& row) {
  namespace field = flare::field;
  SCOPED_TRACE(line);
  EXPECT_NEAR(secondsOfLine(line) + 8 * 3600, secondsInMonth(row.text("peak_ut")), 0.5);
  EXPECT_EQ(field::kPanel.of(line), row.text("panel"));
  EXPECT_NEAR(numberIn(line, field::kMirrorAngle), row.number("mirror_deg"), 0.03);
  EXPECT_NEAR(numberIn(line, field::kAzimuth), row.number("azimuth_deg"), 0.6);
  EXPECT_NEAR(numberIn(line, field::kElevation), row.number("elevation_deg"), 0.6);
  EXPECT_NEAR(numberIn(line, field::kRange), row.number("range_km"), 2);
  EXPECT_NEAR(numberIn(line, field::kSunElevation), row.number("sun_elevation_deg"), 0.7);
}

}  // namespace support
