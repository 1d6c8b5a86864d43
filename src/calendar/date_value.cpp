// Day counting on the proleptic Gregorian calendar, on whole days from 1899-12-30.
#include "calendar/date_value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calendar/time_units.h"

namespace tockle {
namespace {

// Day numbers are 64-bit: a garbled data file can hold any 32-bit year, month
// and day, and their normalised date lies far beyond the range of int.
using DayNumber = int64_t;

constexpr DayNumber kMonthsPerYear = 12;
constexpr DayNumber kDaysPerEra = 146097;  // 400 Gregorian years
constexpr DayNumber kYearsPerEra = 400;

// Days from 1970-01-01 to a date whose month is already 1..12; the day may run
// past either end of its month. Counts years from March so that the leap day
// falls at the end of a year.
constexpr DayNumber DaysFromCivil(DayNumber year, DayNumber month, DayNumber day) {
  year -= month <= 2;
  const DayNumber era = FloorDiv(year, kYearsPerEra);
  const DayNumber yearOfEra = year - era * kYearsPerEra;
  const DayNumber monthFromMarch = (month + 9) % kMonthsPerYear;
  const DayNumber dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  const DayNumber dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPerEra + dayOfEra - 719468;
}

CivilDate CivilFromDays(DayNumber days) {
  days += 719468;
  const DayNumber era = FloorDiv(days, kDaysPerEra);
  const DayNumber dayOfEra = days - era * kDaysPerEra;
  const DayNumber yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const DayNumber dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const DayNumber monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const int year = static_cast<int>(yearOfEra + era * kYearsPerEra + (month <= 2));
  return {year, month, day};
}

constexpr DayNumber kEpochDays = DaysFromCivil(1899, 12, 30);

DayNumber WholeDays(DateValue date) { return static_cast<DayNumber>(std::floor(date)); }

}  // namespace

DateValue DateFromYmd(int year, int month, int day) {
  const DayNumber monthIndex = DayNumber{month} - 1;
  const DayNumber normalYear = year + FloorDiv(monthIndex, kMonthsPerYear);
  const DayNumber normalMonth = monthIndex - FloorDiv(monthIndex, kMonthsPerYear) * kMonthsPerYear + 1;
  // Exact in a double: even the farthest day number stays far below 2^53.
  return static_cast<DateValue>(DaysFromCivil(normalYear, normalMonth, day) - kEpochDays);
}

CivilDate YmdFromDate(DateValue date) { return CivilFromDays(WholeDays(date) + kEpochDays); }

int Weekday(DateValue date) {
  constexpr int kEpochWeekday = 6;  // 1899-12-30 was a Saturday
  const DayNumber fromMonday = (WholeDays(date) + kEpochWeekday - 1) % 7;
  return static_cast<int>(fromMonday < 0 ? fromMonday + 7 : fromMonday) + 1;
}

int DaysBetween(DateValue from, DateValue to) {
  return static_cast<int>(std::clamp<DayNumber>(
      WholeDays(to) - WholeDays(from), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace tockle
