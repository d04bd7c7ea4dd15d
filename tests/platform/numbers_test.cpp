/*
 * Checks number writing against exact text, then two ways of reading numbers. A fixed field is
 * judged whole, so one odd character refuses it, while free format takes number after number and
 * stops at the first it cannot store. Results are compared exactly, without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/number_format.h"
#include "platform/number_reader.h"

namespace platform {
namespace {

TEST(NumberFormat, FillsTheFieldOrShowsAsterisks) {
  // The width counts sign and point. At width 3, -0.5 gives up its leading zero to fit as "-.5";
  // 99.996 rounds to 100.00, six characters for a field of five, and becomes asterisks. The tie
  // 5.25 goes away from zero to 5.3.
  const std::pair<std::string, std::string> cases[] = {
      {formatInt(-42, 5), "  -42"},
      {formatInt(1000, 3), "***"},
      {formatInt(1000, 3, Overflow::kWiden), "1000"},
      {formatZeroPadded(7, 3), "007"},
      {formatZeroPadded(-5, 3), " -5"},
      {formatFixed(0.5, 4, 1), " 0.5"},
      {formatFixed(-0.5, 4, 1), "-0.5"},
      {formatFixed(-0.5, 3, 1), "-.5"},
      {formatFixed(-0.04, 4, 1), " 0.0"},
      {formatFixed(5.25, 4, 1), " 5.3"},
      {formatFixed(-5.25, 4, 1), "-5.3"},
      {formatFixed(16, 6, 0), "   16."},
      {formatFixed(99.994, 5, 2), "99.99"},
      {formatFixed(99.996, 5, 2), "*****"},
      {formatFixed(-10, 4, 1, Overflow::kWiden), "-10.0"},
      {formatFixed(1e308, 4, 6), "****"},
      {formatFixed(NAN, 4, 1), "****"},
      {formatSigned(5.5, 5, 1), " +5.5"},
      {formatSigned(-8, 5, 1), " -8.0"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(FixedFields, IgnoreBlanksAndImplyDecimals) {
  EXPECT_EQ(readIntField("  "), 0);
  EXPECT_EQ(readIntField("- 1 2"), -12);
  EXPECT_EQ(readIntField("+3"), 3);
  EXPECT_EQ(readRealField("   "), 0.0);
  // With no point written, the count places it: 12345 with 5 decimals is 0.12345. A written point
  // wins over the count, as in "-1.5" below.
  EXPECT_EQ(readRealField(" 12345", 5), 0.12345);
  EXPECT_EQ(readRealField("0001234", 7), 0.0001234);
  EXPECT_EQ(readRealField("-1.5", 5), -1.5);
  EXPECT_EQ(readRealField("1.5d2"), 150.0);
  EXPECT_EQ(readRealField("-2.5-1"), -0.25);
}

TEST(FixedFields, RefuseWhatIsNoFiniteNumber) {
  for (const char* field : {"1.0", "1x", "-", "+-1", "99999999999"}) {
    EXPECT_FALSE(readIntField(field)) << field;
  }
  for (const char* field : {"nan", "inf", "1e999", "0x10", "1.2.3", ".", "1e", "1,5"}) {
    EXPECT_FALSE(readRealField(field)) << field;
  }
}

TEST(FreeFormat, ReadsUpToTheFirstFailure) {
  std::int16_t year = 0;
  double real = 0;
  float single = 7;
  FreeFormat numbers(" 2018, -1.5D1\t1e39 ");
  // 1e39 is beyond the largest float, about 3.4e38, so the third read fails. The two values before
  // it stay stored, single keeps its 7, and the refused text still counts as read.
  EXPECT_FALSE(numbers.readAll(year, real, single));
  EXPECT_EQ(year, 2018);
  EXPECT_EQ(real, -15);
  EXPECT_EQ(single, 7);
  EXPECT_TRUE(numbers.atEnd());

  EXPECT_EQ(readNumber<double>("+.5 and more"), 0.5);
  EXPECT_FALSE(readNumber<std::int16_t>("40000"));
  for (const char* text : {"", ",", "NaN", "-infinity", "33-45", "5km"}) {
    EXPECT_FALSE(readNumber<double>(text)) << text;
  }
}

}  // namespace
}  // namespace platform
