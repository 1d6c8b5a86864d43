// Schedule texts by repeat rule and calendar, and the edges of the alarm text.
#include <gtest/gtest.h>

#include "reminders/reminder_texts.h"
#include "tick_fixture.h"

namespace tockle::test {
namespace {

struct ScheduleCase {
  int32_t calendarKind;
  int32_t repeatRule;
  int32_t year, month, day;
  int32_t daysLeft;
  const char* detail;  // empty: not announced
};

// daysLeft is set straight on the entry instead of being computed from a clock, so each case picks
// how near its day is; 9 and 5 are the hour and minute the once-only texts show.
ScheduleEntry Schedule(const ScheduleCase& c) {
  ScheduleEntry schedule = Dated(u"体检", c.calendarKind, c.year, c.month, c.day, 9, 5, 3, c.repeatRule);
  schedule.daysLeft = c.daysLeft;
  return schedule;
}

// 2023 has a leap second month in the lunar calendar; lunar 2023-01-01 is Sunday
// 2023-01-22; 2024-03-15 is a Friday.
constexpr ScheduleCase kScheduleCases[] = {
    {kGregorian, kRepeatOnce, 2024, 3, 15, 0, "2024年3月15日9时5分"},
    {kGregorian, kRepeatYearly, 2024, 3, 15, 0, "每年的 3月15日"},
    {kGregorian, kRepeatMonthly, 2024, 3, 15, 0, "每月的 15日"},
    {kGregorian, kRepeatWeekly, 2024, 3, 15, 0, "每个星期五"},
    {kGregorian, 7, 2024, 3, 15, 0, "2024年3月15日9时5分"},
    {kLunar, kRepeatOnce, 2023, 1, 1, 0, "癸卯年正月初一9时5分"},
    {kLunarLeap, kRepeatOnce, 2023, 2, 10, 0, "癸卯年闰二月初十9时5分"},
    {kLunar, kRepeatYearly, 2023, 12, 30, 0, "每年农历的 腊月卅十"},
    {kLunarLeap, kRepeatYearly, 2023, 2, 1, 0, "每年农历的 闰二月初一"},
    {kLunar, kRepeatMonthly, 2023, 1, 21, 0, "农历每月的 廿一"},
    {kLunar, kRepeatWeekly, 2023, 1, 1, 0, "每个星期日"},
    {kGregorian, kRepeatOnce, 2024, 3, 15, 3, "距离日程还有 3 天"},
    {kLunar, kRepeatMonthly, 2023, 1, 21, 1, "距离日程还有 1 天"},
    {kGregorian, kRepeatOnce, 2024, 3, 15, 4, ""},
    {kGregorian, kRepeatOnce, 2020, 3, 15, -1, ""},
};

// The table shows day 0 giving the date or repeat text, 1 to 3 days left giving the countdown, and
// 4 days or a past day giving no text at all, which compares here as an empty detail. The unknown
// rule 7 falls back to the once-only form.
TEST(ScheduleTextTest, DetailByRepeatRuleAndCalendar) {
  for (const ScheduleCase& c : kScheduleCases) {
    const std::optional<ReminderText> text = ScheduleReminderText(Schedule(c));
    const std::string detail = text ? Utf16ToUtf8(text->detail) : "";
    EXPECT_EQ(detail, c.detail) << "kind " << c.calendarKind << " rule " << c.repeatRule << " " << c.year
                                << "-" << c.month << "-" << c.day << " days left " << c.daysLeft;
    if (text) {
      EXPECT_EQ(text->headline, U16("体检"));
    }
  }
}

// Hour and minute are always padded to two digits and followed by one space, even when the name is
// empty.
TEST(AlarmTextTest, TimeHasTwoDigitsAndTheNameFollowsItsBytes) {
  AlarmEntry alarm;
  alarm.hour = 7;
  alarm.minute = 5;
  alarm.name = U16("吃药");
  EXPECT_EQ(AlarmReminderText(alarm).detail, u"07:05 " + U16("吃药"));
  alarm.hour = 23;
  alarm.minute = 59;
  alarm.name = u"";
  EXPECT_EQ(AlarmReminderText(alarm).detail, u"23:59 ");
}

// Seconds are shown below a minute, whole minutes below an hour, and hours above that, with
// minutes added only when they are not zero. For 3 * 3600 + 125 = 10925 s that gives 3 hours, then
// 125 s gives 2 minutes, and the 5 leftover seconds are dropped. 86400 s stays as 24 hours.
TEST(LateAlarmTextTest, SaysHowLateInTheLargestUnitsAndKeepsToTheDetailWidth) {
  AlarmEntry alarm;
  alarm.hour = 7;
  alarm.minute = 5;
  alarm.name = U16("起床");
  const struct {
    int64_t lateSeconds;
    const char* detail;
  } cases[] = {{2, "07:05 晚了2秒 起床"},       {59, "07:05 晚了59秒 起床"},
               {60, "07:05 晚了1分钟 起床"},    {3599, "07:05 晚了59分钟 起床"},
               {3600, "07:05 晚了1小时 起床"},  {3 * 3600 + 125, "07:05 晚了3小时2分钟 起床"},
               {86400, "07:05 晚了24小时 起床"}};
  for (const auto& c : cases) {
    const ReminderText text = LateAlarmReminderText(alarm, c.lateSeconds);
    EXPECT_EQ(text.headline, U16("闹钟的时间到了！！"));
    EXPECT_EQ(text.detail, U16(c.detail)) << c.lateSeconds;
  }
  // The longest case is a 20-character name after 23 hours 59 minutes (86399 s), and it comes back
  // uncut.
  alarm.name = U16("一二三四五六七八九十一二三四五六七八九十");
  const std::u16string detail = LateAlarmReminderText(alarm, 86399).detail;
  EXPECT_EQ(detail, U16("07:05 晚了23小时59分钟 一二三四五六七八九十一二三四五六七八九十"))
      << "whole: the window fits it as it draws it";
}

}  // namespace
}  // namespace tockle::test
