// Next occurrence of every birthday and schedule, counted in whole days from
// today, and the stable orders by those counts.
#include "calendar/reminder_dates.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "calendar/lunar.h"
#include "calendar/time_units.h"

namespace tockle {
namespace {

constexpr int64_t kPassedScheduleKeyBase = 999999;

// Today in both calendars. lunar is all zero when today lies outside the table;
// every lunar occurrence then converts to no date.
struct Today {
  DateValue date;
  CivilDate civil;
  LunarDate lunar;
};

Today MakeToday(DateValue today) {
  const CivilDate civil = YmdFromDate(today);
  return {today, civil, UnpackLunarDate(SolarToLunar(civil.year, civil.month, civil.day))};
}

int ClampSolarDay(int year, int month, int day) {
  const int monthDays = SolarMonthDays(year, month);
  return monthDays > 0 ? std::min(day, monthDays) : day;
}

int ClampLunarDay(int year, int month, int day, bool isLeap) {
  const int monthDays = isLeap ? LeapMonthDays(year) : LunarMonthDays(year, month);
  return monthDays > 0 ? std::min(day, monthDays) : day;
}

DateValue SolarOccurrence(int year, int month, int day) {
  return DateFromYmd(year, month, ClampSolarDay(year, month, day));
}

DateValue LunarOccurrence(int year, int month, int day, bool isLeap) {
  return LunarToSolar(year, month, ClampLunarDay(year, month, day, isLeap), isLeap);
}

bool IsLunar(const BirthdayEntry& entry) { return entry.calendarKind != kGregorian; }

DateValue EntryDate(const BirthdayEntry& entry) {
  if (!IsLunar(entry)) return DateFromYmd(entry.year, entry.month, entry.day);
  return LunarToSolar(entry.year, entry.month, entry.day, entry.calendarKind == kLunarLeap);
}

// The year the next occurrence falls in, counted in the entry's own calendar,
// and the days to it. A leap-month date recurs in the regular month of the
// same number, since most years have no such leap month.
struct YearlyOccurrence {
  int year;
  int daysLeft;
};

YearlyOccurrence NextYearly(const BirthdayEntry& entry, const Today& today) {
  const int thisYear = IsLunar(entry) ? today.lunar.year : today.civil.year;
  auto occurrence = [&](int year) {
    return IsLunar(entry) ? LunarOccurrence(year, entry.month, entry.day, false)
                          : SolarOccurrence(year, entry.month, entry.day);
  };
  const int daysLeft = DaysBetween(today.date, occurrence(thisYear));
  if (daysLeft >= 0) return {thisYear, daysLeft};
  return {thisYear + 1, DaysBetween(today.date, occurrence(thisYear + 1))};
}

int NextSolarMonthly(int day, const Today& today) {
  const CivilDate& civil = today.civil;
  const int daysLeft = DaysBetween(today.date, SolarOccurrence(civil.year, civil.month, day));
  if (daysLeft >= 0) return daysLeft;
  const CivilDate next = YmdFromDate(DateFromYmd(civil.year, civil.month + 1, 1));
  return DaysBetween(today.date, SolarOccurrence(next.year, next.month, day));
}

LunarDate FollowingLunarMonth(const LunarDate& month) {
  const int leap = LeapMonth(month.year);
  if (!month.isLeap && leap > 0 && leap == month.month) return {month.year, month.month, 1, true};
  if (month.month == 12) return {month.year + 1, 1, 1, false};
  return {month.year, month.month + 1, 1, false};
}

// Walks the lunar months from the one that holds today, leap months included
// for an entry in a regular month and skipped for an entry in a leap month, to
// the first whose day has not passed. On a day inside a leap month this is
// that leap month or the month after it, so a repeating schedule always shows
// the days to its real next occurrence and never a negative count.
int NextLunarMonthly(const BirthdayEntry& entry, const Today& today) {
  const bool takesLeapMonths = entry.calendarKind == kLunar;
  constexpr int kMonthsToLook = 3;  // today's month, a skipped leap month, the month after
  LunarDate month = today.lunar;
  int daysLeft = 0;
  for (int step = 0; step < kMonthsToLook; ++step, month = FollowingLunarMonth(month)) {
    if (month.isLeap && !takesLeapMonths) continue;
    const DateValue occurrence = LunarOccurrence(month.year, month.month, entry.day, month.isLeap);
    daysLeft = DaysBetween(today.date, occurrence);
    if (daysLeft >= 0 || occurrence == 0) break;
  }
  return daysLeft;
}

int NextWeekly(DateValue entryDate, const Today& today) {
  const int difference = Weekday(entryDate) - Weekday(today.date);
  return difference < 0 ? difference + static_cast<int>(kDaysPerWeek) : difference;
}

int ScheduleDaysLeft(const ScheduleEntry& entry, const Today& today) {
  switch (entry.repeatRule) {
    case kRepeatYearly:
      return NextYearly(entry, today).daysLeft;
    case kRepeatMonthly:
      return IsLunar(entry) ? NextLunarMonthly(entry, today) : NextSolarMonthly(entry.day, today);
    case kRepeatWeekly:
      return NextWeekly(EntryDate(entry), today);
    default:
      return DaysBetween(today.date, EntryDate(entry));
  }
}

// A garbled data file can hold a birth year at either end of int.
int32_t YearsBetween(int fromYear, int toYear) {
  return static_cast<int32_t>(std::clamp<int64_t>(
      int64_t{toYear} - fromYear, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t ScheduleSortKey(const ScheduleEntry& entry) {
  if (entry.daysLeft >= 0) return entry.daysLeft;
  return kPassedScheduleKeyBase + std::abs(static_cast<int64_t>(entry.daysLeft));
}

}  // namespace

// The age is counted in the entry's own calendar: a lunar birthday in the
// Gregorian January of a lunar year that began the year before would
// otherwise be a year off.
void UpdateBirthdayDates(std::vector<BirthdayEntry>& birthdays, DateValue today) {
  if (birthdays.empty()) return;
  const Today now = MakeToday(today);
  for (BirthdayEntry& entry : birthdays) {
    const YearlyOccurrence next = NextYearly(entry, now);
    entry.daysLeft = next.daysLeft;
    entry.age = YearsBetween(entry.year, next.year);
  }
}

void SortBirthdays(std::vector<BirthdayEntry>& birthdays) {
  std::stable_sort(birthdays.begin(), birthdays.end(),
                   [](const BirthdayEntry& a, const BirthdayEntry& b) { return a.daysLeft < b.daysLeft; });
}

void UpdateScheduleDates(std::vector<ScheduleEntry>& schedules, DateValue today) {
  if (schedules.empty()) return;
  const Today now = MakeToday(today);
  for (ScheduleEntry& entry : schedules) entry.daysLeft = ScheduleDaysLeft(entry, now);
}

// Upcoming schedules first, nearest first; passed once-only schedules after
// them, the most recently passed first.
void SortSchedules(std::vector<ScheduleEntry>& schedules) {
  std::stable_sort(schedules.begin(), schedules.end(), [](const ScheduleEntry& a, const ScheduleEntry& b) {
    return ScheduleSortKey(a) < ScheduleSortKey(b);
  });
}

}  // namespace tockle
