// Chinese names of lunar years, months and days, and the written lunar date.
#include <gtest/gtest.h>

#include <limits>

#include "calendar/lunar.h"

namespace tockle {
namespace {

// The cycle repeats every 60 years with 1984 as 甲子. Both 1983 and 2043 are 癸亥, 60 years apart.
// Year 0 and negative years keep counting backwards, so -56, which is 34 cycles before 1984, is
// again 甲子.
TEST(GanzhiYearName, RunsTheSixtyYearCycle) {
  const struct {
    int year;
    const char16_t* name;
  } cases[] = {
      {1984, u"甲子"}, {2021, u"辛丑"}, {2020, u"庚子"}, {1900, u"庚子"}, {1983, u"癸亥"},
      {2043, u"癸亥"}, {2100, u"庚申"}, {3, u"癸亥"},    {0, u"庚申"},    {-56, u"甲子"},
  };
  for (const auto& c : cases) EXPECT_EQ(GanzhiYearName(c.year), c.name) << c.year;
}

// The year comes straight from the data file, which may hold any 32-bit number.
TEST(GanzhiYearName, NamesEveryThirtyTwoBitYear) {
  // At the int extremes the cycle index must not overflow. kMin and kMin + 1 give consecutive
  // names, so the count still steps by one there.
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(GanzhiYearName(kMin), u"壬子");
  EXPECT_EQ(GanzhiYearName(kMin + 1), u"癸丑");
  EXPECT_EQ(GanzhiYearName(std::numeric_limits<int>::max()), u"丁卯");
}

// Only months 1 to 12 have names, and 0 or 13 give an empty string rather than failing.
TEST(LunarMonthName, NamesTheTwelveMonths) {
  const struct {
    int month;
    const char16_t* name;
  } cases[] = {
      {1, u"正月"}, {2, u"二月"}, {10, u"十月"}, {11, u"冬月"}, {12, u"腊月"}, {0, u""}, {13, u""},
  };
  for (const auto& c : cases) EXPECT_EQ(LunarMonthName(c.month), c.name) << c.month;
}

// Days 1 to 39 are named by a tens prefix and a unit. Anything outside that range, zero and
// negatives included, gives an empty string.
TEST(LunarDayName, NamesDaysOneToThirtyNine) {
  const struct {
    int day;
    const char16_t* name;
  } cases[] = {
      {1, u"初一"},  {9, u"初九"},  {10, u"初十"}, {11, u"十一"}, {19, u"十九"}, {20, u"廿十"}, {21, u"廿一"},
      {29, u"廿九"}, {30, u"卅十"}, {31, u"卅一"}, {39, u"卅九"}, {40, u""},     {0, u""},      {-1, u""},
  };
  for (const auto& c : cases) EXPECT_EQ(LunarDayName(c.day), c.name) << c.day;
}

// The written date is year name and 年, then 闰 for a leap month, then month name and day name.
TEST(LunarDateText, MarksTheLeapMonth) {
  EXPECT_EQ(LunarDateText({2021, 8, 15, false}), u"辛丑年八月十五");
  EXPECT_EQ(LunarDateText({2020, 4, 1, true}), u"庚子年闰四月初一");
}

}  // namespace
}  // namespace tockle
