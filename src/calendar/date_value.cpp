// Day counting on the proleptic Gregorian calendar, on whole days from 1899-12-30.
#include "calendar/date_value.h"

#include <cmath>

namespace tockle {
namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerEra = 146097;  // 400 Gregorian years
constexpr int kYearsPerEra = 400;

constexpr int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to a date whose month is already 1..12; the day may run
// past either end of its month. Counts years from March so that the leap day
// falls at the end of a year.
constexpr int DaysFromCivil(int year, int month, int day) {
  year -= month <= 2;
  const int era = FloorDiv(year, kYearsPerEra);
  const int yearOfEra = year - era * kYearsPerEra;
  const int monthFromMarch = (month + 9) % kMonthsPerYear;
  const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPerEra + dayOfEra - 719468;
}

CivilDate CivilFromDays(int days) {
  days += 719468;
  const int era = FloorDiv(days, kDaysPerEra);
  const int dayOfEra = days - era * kDaysPerEra;
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const int year = yearOfEra + era * kYearsPerEra + (month <= 2);
  return {year, month, day};
}

constexpr int kEpochDays = DaysFromCivil(1899, 12, 30);

int WholeDays(DateValue date) { return static_cast<int>(std::floor(date)); }

}  // namespace

DateValue DateFromYmd(int year, int month, int day) {
  const int monthIndex = month - 1;
  const int normalYear = year + FloorDiv(monthIndex, kMonthsPerYear);
  const int normalMonth = monthIndex - FloorDiv(monthIndex, kMonthsPerYear) * kMonthsPerYear + 1;
  return DaysFromCivil(normalYear, normalMonth, day) - kEpochDays;
}

CivilDate YmdFromDate(DateValue date) { return CivilFromDays(WholeDays(date) + kEpochDays); }

int Weekday(DateValue date) {
  constexpr int kEpochWeekday = 6;  // 1899-12-30 was a Saturday
  const int fromMonday = (WholeDays(date) + kEpochWeekday - 1) % 7;
  return (fromMonday < 0 ? fromMonday + 7 : fromMonday) + 1;
}

int DaysBetween(DateValue from, DateValue to) { return WholeDays(to) - WholeDays(from); }

}  // namespace tockle
