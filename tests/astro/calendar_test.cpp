/*
 * Checks the calendar against known Julian dates and weekdays, then walks it day by day over six
 * centuries, where stepping and Julian dates must agree.
 */
#include "astro/calendar.h"

#include <gtest/gtest.h>

namespace astro {
namespace {

TEST(Calendar, KnownDates) {
  EXPECT_EQ(JULIAN({2000, 1, 1}), 2451544.5);
  // Day 0 is the day before the 1st, here 1998 December 31.
  EXPECT_EQ(JULIAN({1999, 1, 0}), 2451178.5);
  EXPECT_EQ(JULIAN({1900, 1, 0}), 2415019.5);
  EXPECT_EQ(DAYOFWEEK(weekdayDigit(JULIAN({2000, 1, 1}))), "Sat");
  EXPECT_EQ(DAYOFWEEK(weekdayDigit(JULIAN({2018, 1, 22}))), "Mon");
  EXPECT_EQ(DAYOFWEEK('7'), "???");
  EXPECT_EQ(GETDATE({2056, 12, 31}), (Date{2056, 12, 31}));
  EXPECT_EQ(GETDATE({1957, 1, 1}), (Date{1957, 1, 1}));
}

TEST(Calendar, SteppingAndJulianDatesAgreeOnEveryDay) {
  for (Date date = {1500, 3, 1}; date != Date{2100, 2, 28}; date = DATEPM1(date, +1)) {
    const Date next = DATEPM1(date, +1);
    // These have to be assertions: the loop ends only on one exact date, which faulty steps might
    // miss.
    ASSERT_TRUE(isValid(next));
    ASSERT_EQ(JULIAN(next), JULIAN(date) + 1) << date.year << '-' << date.month << '-' << date.day;
    ASSERT_EQ(DATEPM1(next, -1), date);
  }
}

TEST(Calendar, KnowsWhichDaysDoNotExist) {
  for (const Date& date : {Date{}, {2018, 13, 1}, {2018, 1, 0}, {1900, 2, 29}, {2018, 4, 31}}) {
    EXPECT_FALSE(isValid(date)) << date.year << '-' << date.month << '-' << date.day;
  }
}

}  // namespace
}  // namespace astro
