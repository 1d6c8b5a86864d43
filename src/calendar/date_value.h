// Gregorian dates as the system counts them: days from 1899-12-30, the fraction
// being the time of day, and the conversions to and from year, month and day.
#pragma once

namespace tockle {

using DateValue = double;

struct CivilDate {
  int year;
  int month;
  int day;
};

// Normalises like the calendar does: month 0 is December of the year before,
// month 13 January of the year after, day 0 the last day of the month before.
DateValue DateFromYmd(int year, int month, int day);

// The date of the value's whole day; the time of day is ignored.
CivilDate YmdFromDate(DateValue date);

// Monday = 1 ... Sunday = 7.
int Weekday(DateValue date);

// Whole calendar days from one date to another, times of day ignored; held to
// the range of int.
int DaysBetween(DateValue from, DateValue to);

}  // namespace tockle
