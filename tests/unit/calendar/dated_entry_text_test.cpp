// The written dates of birthdays and schedules and the when-text of each
// repeat rule in both calendars.
#include "calendar/dated_entry_text.h"

#include <gtest/gtest.h>

#include "records.h"

namespace tockle {
namespace {

// Every entry here is at 9:05.
BirthdayEntry Dated(int32_t kind, int year, int month, int day, int32_t rule = kRepeatOnce) {
  // Every entry is built with an empty name and a fixed 9:05, so each full-date text below ends in
  // "9时5分".
  return test::Dated(u"", kind, year, month, day, 9, 5, 0, rule);
}

// A Gregorian date is written in Arabic numbers, and a lunar one as sexagenary year name, month
// name and day name. The leap mark 闰 comes from the kind kLunarLeap, since the month number stays
// 4 in both the plain and the leap case.
TEST(EntryDateText, GregorianInPlainNumbersLunarByNameWithTheLeapMark) {
  const struct {
    BirthdayEntry entry;
    std::u16string text;
  } cases[] = {
      {Dated(kGregorian, 2024, 5, 17), u"2024年5月17日9时5分"},
      {Dated(kGregorian, 1990, 12, 1), u"1990年12月1日9时5分"},
      {Dated(kLunar, 2024, 1, 1), u"甲辰年正月初一9时5分"},
      {Dated(kLunar, 2020, 4, 20), u"庚子年四月廿十9时5分"},
      {Dated(kLunarLeap, 2020, 4, 1), u"庚子年闰四月初一9时5分"},
      {Dated(kLunar, 1900, 12, 30), u"庚子年腊月卅十9时5分"},
  };
  // Each entry goes through EntryDateText with nothing else set, so only kind, date fields and
  // time shape the text.
  for (const auto& c : cases) EXPECT_EQ(EntryDateText(c.entry), c.text);
}

// The rule chooses the form of the text. Yearly drops the year. Monthly keeps the day, and a lunar
// monthly entry keeps only the day name, so a leap entry loses its 闰. Weekly names a Gregorian
// weekday, which for a lunar entry is found by converting the lunar date first. Once, or any
// unrecognised rule such as 7, falls back to the full EntryDateText form.
TEST(ScheduleWhenText, SaysWhenByRepeatRuleAndCalendar) {
  const struct {
    const char* name;
    BirthdayEntry schedule;
    std::u16string text;
  } cases[] = {
      {"yearly", Dated(kGregorian, 2024, 5, 17, kRepeatYearly), u"每年的 5月17日"},
      {"yearly lunar", Dated(kLunar, 2024, 8, 15, kRepeatYearly), u"每年农历的 八月十五"},
      {"yearly lunar leap", Dated(kLunarLeap, 2020, 4, 1, kRepeatYearly), u"每年农历的 闰四月初一"},
      {"monthly", Dated(kGregorian, 2024, 5, 17, kRepeatMonthly), u"每月的 17日"},
      {"monthly lunar: the day only", Dated(kLunar, 2024, 8, 15, kRepeatMonthly), u"农历每月的 十五"},
      {"monthly lunar leap: the day only", Dated(kLunarLeap, 2020, 4, 1, kRepeatMonthly), u"农历每月的 初一"},
      {"weekly on a Friday", Dated(kGregorian, 2024, 5, 17, kRepeatWeekly), u"每个星期五"},
      {"weekly on a Sunday", Dated(kGregorian, 2024, 5, 19, kRepeatWeekly), u"每个星期日"},
      // Lunar 2024-1-1 fell on Saturday 10 February 2024.
      {"weekly lunar: the Gregorian weekday", Dated(kLunar, 2024, 1, 1, kRepeatWeekly), u"每个星期六"},
      // Leap 2020-4-1 fell on Saturday 23 May 2020, the plain fourth month on Thursday 23 April.
      {"weekly lunar leap", Dated(kLunarLeap, 2020, 4, 1, kRepeatWeekly), u"每个星期六"},
      {"weekly lunar, not leap", Dated(kLunar, 2020, 4, 1, kRepeatWeekly), u"每个星期四"},
      {"weekly lunar in a leap month the year lacks", Dated(kLunarLeap, 2024, 4, 1, kRepeatWeekly),
       u"每个星期"},
      {"weekly lunar past the table", Dated(kLunar, 2101, 1, 1, kRepeatWeekly), u"每个星期"},
      {"weekly on the calendar's day 0, a Saturday", Dated(kGregorian, 1899, 12, 30, kRepeatWeekly),
       u"每个星期六"},
      {"once: the full date", Dated(kGregorian, 2024, 5, 17), u"2024年5月17日9时5分"},
      {"once lunar: the full date", Dated(kLunarLeap, 2020, 4, 1), u"庚子年闰四月初一9时5分"},
      {"an unknown rule reads as once", Dated(kGregorian, 2024, 5, 17, 7), u"2024年5月17日9时5分"},
  };
  // The name only labels a failing case. When the lunar date cannot be converted, as for a missing
  // leap month or a year past the table, the weekday is dropped and just "每个星期" is left.
  for (const auto& c : cases) EXPECT_EQ(ScheduleWhenText(c.schedule), c.text) << c.name;
}

}  // namespace
}  // namespace tockle
