// Day numbers from 1899-12-30, calendar normalisation and weekdays.
#include "calendar/date_value.h"

#include <gtest/gtest.h>

#include <limits>

namespace tockle {
namespace {

struct YmdCase {
  int year, month, day;
  DateValue expected;
};

TEST(DateFromYmd, CountsDaysFrom18991230AndNormalisesMonthsAndDays) {
  const YmdCase cases[] = {
      {1899, 12, 30, 0},    {1900, 1, 1, 2},     {1900, 3, 1, 61},  // 1900 has no Feb 29
      {2000, 1, 1, 36526},  {2000, 3, 1, 36586}, {2021, 2, 12, 44239},
      {2021, 0, 15, 44180},  // month 0 = December of the year before
      {2021, 3, 0, 44255},   // day 0 = last day of February
      {2020, 3, 0, 43890},   // ... which is the 29th in a leap year
      {2021, 13, 1, 44562},  // month 13 = January of the next year
      {2021, -1, 1, 44136},  // 2020-11-01
      {2021, 1, 32, 44228},  // 2021-02-01
      {1899, 12, 29, -1},
  };
  for (const YmdCase& c : cases) {
    EXPECT_EQ(DateFromYmd(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(YmdFromDate, IgnoresTheTimeOfDay) {
  const CivilDate date = YmdFromDate(44239.999);
  EXPECT_EQ(date.year, 2021);
  EXPECT_EQ(date.month, 2);
  EXPECT_EQ(date.day, 12);
}

TEST(YmdFromDate, InvertsDateFromYmdAcrossTheCalendarsRange) {
  for (int day = DateFromYmd(1899, 1, 1); day <= DateFromYmd(2102, 12, 31); ++day) {
    const CivilDate date = YmdFromDate(day);
    ASSERT_EQ(DateFromYmd(date.year, date.month, date.day), day);
    ASSERT_GE(date.day, 1);
    ASSERT_LE(date.day, 31);
  }
}

TEST(Weekday, NumbersMondayOneToSundaySeven) {
  const struct {
    DateValue date;
    int weekday;
  } cases[] = {
      {0, 6},                         // 1899-12-30, a Saturday
      {DateFromYmd(2021, 2, 12), 5},  // Friday
      {DateFromYmd(2021, 2, 14), 7},  // Sunday
      {DateFromYmd(2021, 2, 15), 1},  // Monday
      {DateFromYmd(2021, 2, 15) + 0.9, 1},
      {-1, 5},  // 1899-12-29, a Friday
  };
  for (const auto& c : cases) EXPECT_EQ(Weekday(c.date), c.weekday) << c.date;
}

TEST(DaysBetween, CountsCalendarDaysWhateverTheTimeOfDay) {
  EXPECT_EQ(DaysBetween(44239.9, 44240.1), 1);
  EXPECT_EQ(DaysBetween(44240.1, 44239.9), -1);
  EXPECT_EQ(DaysBetween(44239.1, 44239.9), 0);
}

// A garbled data file can hold any 32-bit year, month and day.
TEST(DateFromYmd, CountsExactlyForEveryThirtyTwoBitField) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const struct {
    int year, month, day;
    DateValue expected;
    int weekday;
  } cases[] = {
      {kMax, kMax, kMax, 851861776923.0, 2},
      {kMin, kMin, kMin, -851863165302.0, 4},
      {kMax, 1, 1, 784351601981.0, 2},
      {kMin, 1, 1, -784352990264.0, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateFromYmd(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(Weekday(c.expected), c.weekday) << c.expected;
  }
  EXPECT_EQ(DaysBetween(DateFromYmd(kMin, 1, 1), DateFromYmd(kMax, 1, 1)), kMax);
  EXPECT_EQ(DaysBetween(DateFromYmd(kMax, 1, 1), DateFromYmd(kMin, 1, 1)), kMin);
}

}  // namespace
}  // namespace tockle
