// The Gregorian calendar and Julian dates.
#pragma once

#include <array>
#include <string_view>

namespace astro {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;

  bool operator==(const Date&) const = default;
};

/// The month lengths of a common year.
constexpr std::array<int, 12> MonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// The number of days of `year`: 365 or 366.
int DAYSIN(int year);

constexpr bool isMonth(int month) { return month >= 1 && month <= 12; }

/// The number of days of `month`, which must be 1 to 12, in `year`.
int daysInMonth(int year, int month);

/// Whether there is such a day, in the years 1 to 9999.
bool isValid(const Date& date);

/// The day after (`step` +1) or before (`step` -1) `date`, whose month must be 1 to 12.
Date DATEPM1(Date date, int step);

/// The Julian date of 0 h UT on `date`; day 0 is the last of the month before. Right from
/// 1500 March 1 to 2100 February 28.
double JULIAN(const Date& date);

/// The weekday of the date whose 0 h is `jd0`: '0' for a Tuesday up to '6' for a Monday.
char weekdayDigit(double jd0);

/// The three-letter name for a weekday digit; "???" for any other character.
std::string_view DAYOFWEEK(char digit);

/// The year, from 1957 to 2056, that ends in `twoDigits`.
constexpr int fourDigitYear(int twoDigits) { return twoDigits + (twoDigits > 56 ? 1900 : 2000); }

/// Today's date, given what the system clock shows. Like an element set's epoch, it goes by the
/// last two digits of the year.
constexpr Date GETDATE(const Date& systemDate) {
  return {fourDigitYear(systemDate.year % 100), systemDate.month, systemDate.day};
}

}  // namespace astro
