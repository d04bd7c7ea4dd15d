/*
 * Picks one satellite's element set from the test data and turns it into MeanElements by cutting
 * fixed columns, apart from the program's own parser.
 */
#pragma once

#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "astro/sgp4.h"
#include "tests/support/files.h"

namespace support {

/// The name line and the two element lines of satellite `catalogue`.
inline std::vector<std::string> realSet(int catalogue) {
  static const std::vector<std::string> lines = splitLines(realElementFile());
  // Steps by whole sets, so the line count must be a multiple of three or the iterator would jump
  // past the end.
  for (auto set = lines.begin(); set != lines.end(); set += 3) {
    if (std::stoi(set[2].substr(2, 5)) == catalogue) return {set, set + 3};
  }
  throw std::runtime_error("no element set for " + std::to_string(catalogue));
}

/// Its elements, read without the help of the programs under test.
inline astro::MeanElements realElements(int catalogue) {
  constexpr double kDegree = std::numbers::pi / 180;
  const std::vector<std::string> set = realSet(catalogue);
  // Columns count from 1 and include both ends: 19 to 20 becomes substr(18, 2), and "18" there
  // gives the year 2018. Angles become radians, and revolutions a day become radians a minute.
  const auto number = [&](int line, int first, int last) {
    return std::stod(set[line].substr(first - 1, last - first + 1));
  };
  return {.EpochYear = 2000 + static_cast<int>(number(1, 19, 20)),
          .EpochDay = number(1, 21, 32),
          .Ecc0 = number(2, 27, 33) * 1e-7,
          .Incl0 = number(2, 9, 16) * kDegree,
          .Node0 = number(2, 18, 25) * kDegree,
          .ArgPerigee0 = number(2, 35, 42) * kDegree,
          .MeanAnomaly0 = number(2, 44, 51) * kDegree,
          .MeanMotion0 = number(2, 53, 63) * 360 * kDegree / 1440,
          .Bstar = number(1, 54, 59) * std::pow(10, number(1, 60, 61) - 5)};
}

}  // namespace support
