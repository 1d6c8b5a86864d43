// Days left, age and order of birthdays and schedules for fixed "today" dates.
#include "calendar/reminder_dates.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calendar/lunar.h"
#include "records.h"

namespace tockle {
namespace {

using test::Dated;
using test::WithDaysLeft;

// Holds the two fields UpdateBirthdayDates fills in for an entry.
struct Outcome {
  int daysLeft;
  int age;
};

// The update works on whole lists in place, so the entry is wrapped in a one-element list and the
// computed fields are read back from it.
Outcome Birthday(const BirthdayEntry& entry, DateValue today) {
  std::vector<BirthdayEntry> list{entry};
  UpdateBirthdayDates(list, today);
  return {list[0].daysLeft, list[0].age};
}

// The same wrapping for schedules, which are also built with test::Dated.
int ScheduleDaysLeft(const ScheduleEntry& entry, DateValue today) {
  std::vector<ScheduleEntry> list{entry};
  UpdateScheduleDates(list, today);
  return list[0].daysLeft;
}

struct BirthdayCase {
  const char* what;
  BirthdayEntry entry;
  DateValue today;
  int daysLeft;
  int age;
};

// The age is the one reached on the next occurrence, not today's. On the birthday itself daysLeft
// is 0 and the age has already risen, and a day later daysLeft is 364 with the age one higher. Feb
// 29 falls on Feb 28 in a common year: from 2021-01-10 that is 21 + 28 = 49 days. Lunar day 30 in
// a 29-day month falls on day 29: from 2022-10-01 to 2022-10-24 is 23 days.
TEST(UpdateBirthdayDates, FindsTheNextOccurrenceAndTheAgeReachedOnIt) {
  const BirthdayCase cases[] = {
      {"Feb 29 in a common year falls on Feb 28", Dated(u"", kGregorian, 2000, 2, 29),
       DateFromYmd(2021, 1, 10), 49, 21},
      {"Feb 29 passed this year", Dated(u"", kGregorian, 2000, 2, 29), DateFromYmd(2021, 3, 5), 360, 22},
      {"Feb 29 in a leap year", Dated(u"", kGregorian, 2000, 2, 29), DateFromYmd(2024, 2, 1), 28, 24},
      {"birthday today", Dated(u"", kGregorian, 1990, 6, 15), DateFromYmd(2021, 6, 15), 0, 31},
      {"birthday yesterday", Dated(u"", kGregorian, 1990, 6, 15), DateFromYmd(2021, 6, 16), 364, 32},
      {"Dec 31 seen on Jan 1", Dated(u"", kGregorian, 1990, 12, 31), DateFromYmd(2021, 1, 1), 364, 31},
      // lunar 2022-09-29 is 2022-10-24 and 2023-09-29 is 2023-11-12; both months have 29 days
      {"lunar day 30 in a short month, this year", Dated(u"", kLunar, 1990, 9, 30), DateFromYmd(2022, 10, 1),
       23, 32},
      {"lunar day 30 in a short month, next year", Dated(u"", kLunar, 1990, 9, 30), DateFromYmd(2022, 10, 25),
       383, 33},
      // born on the first day of 2020's leap fourth month (2020-05-23); the regular
      // fourth month of 2021 begins 2021-05-12
      {"leap-month birthday recurs in the regular month", Dated(u"", kLunarLeap, 2020, 4, 1),
       DateFromYmd(2021, 1, 10), 122, 1},
      {"leap-month birthday after its regular month", Dated(u"", kLunarLeap, 2020, 4, 1),
       DateFromYmd(2020, 5, 1), 376, 1},
      // lunar 2020-12-03; the sixth month of lunar 2020 is over, that of 2021 begins 2021-07-10
      {"lunar birthday before the lunar new year", Dated(u"", kLunar, 1990, 6, 1), DateFromYmd(2021, 1, 15),
       176, 31},
      {"lunar birthday on the lunar new year", Dated(u"", kLunar, 1990, 1, 1), DateFromYmd(2021, 2, 12), 0,
       31},
  };
  // A leap-month birthday recurs in the regular month. From 2021-01-10 to the fourth month's start
  // on 2021-05-12 is 21 + 28 + 31 + 30 + 12 = 122 days.
  for (const BirthdayCase& c : cases) {
    const Outcome outcome = Birthday(c.entry, c.today);
    EXPECT_EQ(outcome.daysLeft, c.daysLeft) << c.what;
    EXPECT_EQ(outcome.age, c.age) << c.what;
  }
}

// A lunar date that cannot occur (month 13), and any birthday whose next occurrence lies past the
// lunar table, give a negative daysLeft instead of failing.
TEST(UpdateBirthdayDates, LeavesALunarDateThatDoesNotExistFarInThePast) {
  EXPECT_LT(Birthday(Dated(u"", kLunar, 1990, 13, 1), DateFromYmd(2021, 6, 1)).daysLeft, 0);
  EXPECT_LT(Birthday(Dated(u"", kLunar, 1990, 1, 1), DateFromYmd(2101, 6, 1)).daysLeft, 0);
}

// A garbled data file can hold any 32-bit date field; the counts then stop at
// the limits of their type.
TEST(UpdateBirthdayDates, SaturatesForAbsurdDateFields) {
  // The counts saturate rather than overflow. Age from year kMin stops at kMax. A month and day of
  // kMax push the next date beyond int range, so daysLeft stops at kMax. The lunar kMin case still
  // finds lunar new year 2022-02-01, 231 days after 2021-06-15.
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const DateValue today = DateFromYmd(2021, 6, 15);
  const BirthdayCase cases[] = {
      {"born in the first year an int holds", Dated(u"", kGregorian, kMin, 6, 15), today, 0, kMax},
      {"lunar, born in the first year an int holds", Dated(u"", kLunar, kMin, 1, 1), today, 231, kMax},
      {"month and day beyond any calendar", Dated(u"", kGregorian, 1990, kMax, kMax), today, kMax, 31},
  };
  for (const BirthdayCase& c : cases) {
    const Outcome outcome = Birthday(c.entry, c.today);
    EXPECT_EQ(outcome.daysLeft, c.daysLeft) << c.what;
    EXPECT_EQ(outcome.age, c.age) << c.what;
  }
}

// The expected value is days left only, since schedules carry no age.
struct ScheduleCase {
  const char* what;
  ScheduleEntry entry;
  DateValue today;
  int daysLeft;
};

// A one-off schedule gives signed days to its date, so a passed one goes negative. A repeating one
// counts to the next occurrence on or after today. Weekly uses only the weekday, even of a future
// date, so 2030-01-02 is a Wednesday and is 5 days from Friday 2021-06-04. Monthly day 31 clamps
// to the month's end: 2021-04-20 to 04-30 is 10 days, and 2021-02-01 to 02-28 is 27.
TEST(UpdateScheduleDates, CountsToTheNextOccurrenceOfEachRule) {
  const ScheduleCase cases[] = {
      {"once, tomorrow", Dated(u"", kGregorian, 2021, 6, 2), DateFromYmd(2021, 6, 1), 1},
      {"once, yesterday", Dated(u"", kGregorian, 2021, 5, 31), DateFromYmd(2021, 6, 1), -1},
      {"once, lunar", Dated(u"", kLunar, 2021, 8, 15), DateFromYmd(2021, 9, 1), 20},
      {"yearly, passed this year", Dated(u"", kGregorian, 2000, 3, 1, kRepeatYearly), DateFromYmd(2021, 3, 2),
       364},
      {"yearly, lunar, this year", Dated(u"", kLunar, 1999, 8, 15, kRepeatYearly), DateFromYmd(2021, 9, 1),
       20},
      {"weekly, a Wednesday seen on a Friday", Dated(u"", kGregorian, 2021, 6, 2, kRepeatWeekly),
       DateFromYmd(2021, 6, 4), 5},
      {"weekly, a future Wednesday seen on a Friday", Dated(u"", kGregorian, 2030, 1, 2, kRepeatWeekly),
       DateFromYmd(2021, 6, 4), 5},
      {"weekly, same weekday", Dated(u"", kGregorian, 2021, 6, 2, kRepeatWeekly), DateFromYmd(2021, 6, 9), 0},
      {"monthly, day 31 in a 30-day month", Dated(u"", kGregorian, 2021, 1, 31, kRepeatMonthly),
       DateFromYmd(2021, 4, 20), 10},
      {"monthly, day 31 today", Dated(u"", kGregorian, 2021, 1, 31, kRepeatMonthly), DateFromYmd(2021, 5, 31),
       0},
      {"monthly, into February", Dated(u"", kGregorian, 2021, 1, 31, kRepeatMonthly), DateFromYmd(2021, 2, 1),
       27},
      {"monthly, over the year's end", Dated(u"", kGregorian, 2021, 1, 15, kRepeatMonthly),
       DateFromYmd(2021, 12, 20), 26},
      // lunar 2020-12-20 is 2021-02-01; lunar 2021-01-05 is 2021-02-16
      {"monthly lunar, over the lunar year's end", Dated(u"", kLunar, 2020, 3, 5, kRepeatMonthly),
       DateFromYmd(2021, 2, 1), 15},
      // 2020-05-10 is lunar 4/18 and a leap fourth month follows (4/5 leap = 2020-05-27)
      {"monthly lunar, next is the leap month", Dated(u"", kLunar, 2020, 3, 5, kRepeatMonthly),
       DateFromYmd(2020, 5, 10), 17},
      {"monthly lunar leap-month entry skips the leap month",
       Dated(u"", kLunarLeap, 2020, 4, 5, kRepeatMonthly), DateFromYmd(2020, 5, 10), 46},
  };
  for (const ScheduleCase& c : cases) EXPECT_EQ(ScheduleDaysLeft(c.entry, c.today), c.daysLeft) << c.what;
}

// A one-off schedule saturates at kMin or kMax. Monthly day kMax clamps to the month's end, so
// from 2024-06-01 June 30 is 29 days away. Weekly takes the weekday of the normalised date, and
// Saturday to the next Thursday is 5 days.
TEST(UpdateScheduleDates, SaturatesForAbsurdDateFields) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const DateValue today = DateFromYmd(2024, 6, 1);  // a Saturday
  const ScheduleCase cases[] = {
      {"once, in the first year an int holds", Dated(u"", kGregorian, kMin, 1, 1), today, kMin},
      {"once, beyond any calendar", Dated(u"", kGregorian, kMax, kMax, kMax), today, kMax},
      // the normalised date is a Thursday
      {"weekly, beyond any calendar", Dated(u"", kGregorian, kMin, kMin, kMin, kRepeatWeekly), today, 5},
      {"monthly, day beyond any month", Dated(u"", kGregorian, 2024, 1, kMax, kRepeatMonthly), today, 29},
  };
  for (const ScheduleCase& c : cases) EXPECT_EQ(ScheduleDaysLeft(c.entry, c.today), c.daysLeft) << c.what;
}

// 2020-06-01 is day 10 of the leap fourth month of 2020 (2020-05-23 ... 06-20);
// the fifth month begins 2020-06-21.
TEST(UpdateScheduleDates, MonthlyLunarScheduleInsideALeapMonthNeverGoesNegative) {
  // A regular-month entry is matched inside the leap month. Day 15 is still 5 days ahead and day
  // 10 is today. A passed day waits for the fifth month: day 5 is 2020-06-25, 24 days on. Day 30
  // clamps to the leap month's 29th, 2020-06-20, 19 days on. A leap-kind entry is not matched
  // here, and its day 15 next comes on 2020-07-05 in the fifth month, 34 days on.
  const DateValue today = DateFromYmd(2020, 6, 1);
  const ScheduleCase cases[] = {
      {"day still to come in the leap month", Dated(u"", kLunar, 2020, 1, 15, kRepeatMonthly), today, 5},
      {"day today", Dated(u"", kLunar, 2020, 1, 10, kRepeatMonthly), today, 0},
      {"day passed in the leap month", Dated(u"", kLunar, 2020, 1, 5, kRepeatMonthly), today, 24},
      {"day 30 clamped in the leap month", Dated(u"", kLunar, 2020, 1, 30, kRepeatMonthly), today, 19},
      {"leap-month entry waits for the regular month", Dated(u"", kLunarLeap, 2020, 4, 15, kRepeatMonthly),
       today, 34},
  };
  for (const ScheduleCase& c : cases) EXPECT_EQ(ScheduleDaysLeft(c.entry, c.today), c.daysLeft) << c.what;
}

// Narrows each UTF-16 unit to a char, which keeps the ASCII test names readable in failure
// messages.
std::vector<std::string> Names(const std::vector<BirthdayEntry>& list) {
  std::vector<std::string> names;
  for (const BirthdayEntry& entry : list) names.emplace_back(entry.name.begin(), entry.name.end());
  return names;
}

// The sort is stable and ascending by daysLeft. b and f tie at 0 and keep their order, then d at
// 3, then a, c and e at 5 as listed.
TEST(SortBirthdays, OrdersByDaysLeftKeepingTiesInPlace) {
  std::vector<BirthdayEntry> list = {WithDaysLeft(Dated(u"a", kGregorian, 2000, 1, 1), 5),
                                     WithDaysLeft(Dated(u"b", kGregorian, 2000, 1, 1), 0),
                                     WithDaysLeft(Dated(u"c", kGregorian, 2000, 1, 1), 5),
                                     WithDaysLeft(Dated(u"d", kGregorian, 2000, 1, 1), 3),
                                     WithDaysLeft(Dated(u"e", kGregorian, 2000, 1, 1), 5),
                                     WithDaysLeft(Dated(u"f", kGregorian, 2000, 1, 1), 0)};
  SortBirthdays(list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "f", "d", "a", "c", "e"}));
}

// Schedules with daysLeft of 0 or more come first in ascending order. Passed ones follow by
// descending daysLeft, so the most recently passed is first. Ties keep their input order, as in9
// before in9b.
TEST(SortSchedules, PutsPassedSchedulesLastMostRecentFirst) {
  std::vector<ScheduleEntry> list = {WithDaysLeft(Dated(u"passed2", kGregorian, 2000, 1, 1), -2),
                                     WithDaysLeft(Dated(u"in9", kGregorian, 2000, 1, 1), 9),
                                     WithDaysLeft(Dated(u"passed1", kGregorian, 2000, 1, 1), -1),
                                     WithDaysLeft(Dated(u"today", kGregorian, 2000, 1, 1), 0),
                                     WithDaysLeft(Dated(u"in9b", kGregorian, 2000, 1, 1), 9),
                                     WithDaysLeft(Dated(u"passed1b", kGregorian, 2000, 1, 1), -1),
                                     WithDaysLeft(Dated(u"longAgo", kGregorian, 2000, 1, 1), -800000)};
  SortSchedules(list);
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"today", "in9", "in9b", "passed1", "passed1b", "passed2", "longAgo"}));
}

// Every update and sort must accept an empty list. The same vector type also serves the schedule
// functions here.
TEST(UpdateAndSort, LeaveEmptyListsAlone) {
  std::vector<BirthdayEntry> empty;
  UpdateBirthdayDates(empty, DateFromYmd(2021, 1, 1));
  SortBirthdays(empty);
  UpdateScheduleDates(empty, DateFromYmd(2021, 1, 1));
  SortSchedules(empty);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace tockle
