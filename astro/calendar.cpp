/*
 * Steps through Gregorian dates and turns them into Julian dates and weekdays by plain arithmetic.
 * Month lengths come from one table, with February settled by DAYSIN.
 */
#include "astro/calendar.h"

#include <tuple>

namespace astro {

int DAYSIN(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0) ? 366 : 365; }

int daysInMonth(int year, int month) {
  return month == 2 && DAYSIN(year) == 366 ? 29 : MonthDays.at(month - 1);
}

bool isValid(const Date& date) {
  // isMonth has to come before daysInMonth, whose table lookup throws for a month outside 1 to 12.
  return date.year >= 1 && date.year <= 9999 && isMonth(date.month) && date.day >= 1 &&
         date.day <= daysInMonth(date.year, date.month);
}

Date DATEPM1(Date date, int step) {
  date.day += step;
  if (date.day == 0) {
    if (date.month == 1) return {date.year - 1, 12, 31};
    return {date.year, date.month - 1, daysInMonth(date.year, date.month - 1)};
  }
  if (date.day > daysInMonth(date.year, date.month)) {
    return date.month == 12 ? Date{date.year + 1, 1, 1} : Date{date.year, date.month + 1, 1};
  }
  return date;
}

double JULIAN(const Date& date) {
  // With the year begun in March the leap day comes last, and the months follow one rule.
  const bool beforeMarch = date.month <= 2;
  const int year = beforeMarch ? date.year - 1 : date.year;
  const int month = beforeMarch ? date.month + 13 : date.month + 1;
  // The float lies just above 30.6, so month 5 gives 153.000002 and is cut to 153.
  int days = static_cast<int>(month * double{30.6f}) + static_cast<int>(year * 365.25) + date.day;
  // The factor 365.25 counts leap days that these years did not have. The closing constant fits
  // dates after February 1900, so an earlier date gets a day back for each such year ahead of it:
  // 1850 gets one, 1750 two.
  for (const int withoutLeapDay : {1900, 1800, 1700}) {
    if (std::tie(date.year, date.month, date.day) <= std::tuple(withoutLeapDay, 2, 28)) ++days;
  }
  return days + 1720981.5;
}

// For 2000 January 1, jd0 is 2451544.5 and 2451544 % 7 is 4, a Saturday.
char weekdayDigit(double jd0) { return static_cast<char>('0' + static_cast<long>(jd0) % 7); }

std::string_view DAYOFWEEK(char digit) {
  constexpr std::array kNames = {"Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Mon"};
  return digit >= '0' && digit <= '6' ? kNames[digit - '0'] : "???";
}

}  // namespace astro
