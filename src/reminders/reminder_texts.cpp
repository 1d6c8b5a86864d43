// Headlines and detail lines of alarms, countdowns, birthdays and schedules.
#include "reminders/reminder_texts.h"

#include <cstdio>
#include <string_view>

#include "calendar/date_value.h"
#include "calendar/duration_text.h"
#include "calendar/lunar.h"
#include "core/gbk_text.h"
#include "reminders/reminder_note.h"

namespace tockle {
namespace {

constexpr std::u16string_view kWeekdayCharacters = u"一二三四五六日";

std::string Gbk(std::u16string_view text) { return Utf16ToGbk(text); }

std::string Number(int32_t value) { return std::to_string(value); }

std::string TwoDigits(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
  return text;
}

std::string AgeText(const BirthdayEntry& birthday) {
  return birthday.name + " [" + Number(birthday.age) + Gbk(u"周岁]");
}

bool IsLunar(const ScheduleEntry& schedule) { return schedule.calendarKind != kGregorian; }

std::string LeapMark(const ScheduleEntry& schedule) {
  return schedule.calendarKind == kLunarLeap ? Gbk(u"闰") : std::string();
}

std::string WeekdayCharacter(DateValue date) {
  const int weekday = Weekday(date);
  if (weekday < 1 || weekday > static_cast<int>(kWeekdayCharacters.size())) return {};
  return Gbk(kWeekdayCharacters.substr(weekday - 1, 1));
}

DateValue ScheduleDate(const ScheduleEntry& s) {
  if (!IsLunar(s)) return DateFromYmd(s.year, s.month, s.day);
  return LunarToSolar(s.year, s.month, s.day, s.calendarKind == kLunarLeap);
}

std::string LunarMonthAndDay(const ScheduleEntry& s) {
  return LeapMark(s) + Gbk(LunarMonthName(s.month)) + Gbk(LunarDayName(s.day));
}

std::string TimeOfDay(const ScheduleEntry& s) {
  return Number(s.hour) + Gbk(u"时") + Number(s.minute) + Gbk(u"分");
}

// What a schedule due today says about when it recurs.
std::string ScheduleDueText(const ScheduleEntry& s) {
  const bool lunar = IsLunar(s);
  switch (s.repeatRule) {
    case kRepeatYearly:
      return lunar ? Gbk(u"每年农历的 ") + LunarMonthAndDay(s)
                   : Gbk(u"每年的 ") + Number(s.month) + Gbk(u"月") + Number(s.day) + Gbk(u"日");
    case kRepeatMonthly:
      return lunar ? Gbk(u"农历每月的 ") + Gbk(LunarDayName(s.day))
                   : Gbk(u"每月的 ") + Number(s.day) + Gbk(u"日");
    case kRepeatWeekly:
      return Gbk(u"每个星期") + WeekdayCharacter(ScheduleDate(s));
    default:
      if (lunar) return Gbk(GanzhiYearName(s.year)) + Gbk(u"年") + LunarMonthAndDay(s) + TimeOfDay(s);
      return Number(s.year) + Gbk(u"年") + Number(s.month) + Gbk(u"月") + Number(s.day) + Gbk(u"日") +
             TimeOfDay(s);
  }
}

// The largest whole unit, and the minutes beside whole hours: 45秒, 12分钟, 3小时5分钟.
std::string LateByText(int64_t seconds) {
  constexpr int64_t kSecondsPerMinute = 60;
  constexpr int64_t kSecondsPerHour = 3600;
  if (seconds < kSecondsPerMinute) return std::to_string(seconds) + Gbk(u"秒");
  if (seconds < kSecondsPerHour) return std::to_string(seconds / kSecondsPerMinute) + Gbk(u"分钟");
  const int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  return std::to_string(seconds / kSecondsPerHour) + Gbk(u"小时") +
         (minutes ? std::to_string(minutes) + Gbk(u"分钟") : std::string());
}

}  // namespace

ReminderText AlarmReminderText(const AlarmEntry& alarm) {
  return {Gbk(u"闹钟的时间到了！！"),
          TwoDigits(alarm.hour) + ":" + TwoDigits(alarm.minute) + " " + alarm.name};
}

ReminderText LateAlarmReminderText(const AlarmEntry& alarm, int64_t lateSeconds) {
  const std::string detail = TwoDigits(alarm.hour) + ":" + TwoDigits(alarm.minute) + " " + Gbk(u"晚了") +
                             LateByText(lateSeconds) + " " + alarm.name;
  return {Gbk(u"闹钟的时间到了！！"), CutToBytes(detail, kDetailBytes)};
}

ReminderText CountdownReminderText(int32_t seconds) {
  return {Gbk(u"计时的时间到了！！"), Gbk(CountdownText(seconds))};
}

// A negative daysLeft means the date could not be placed in the calendar; such an
// entry has no sensible announcement.
std::optional<ReminderText> BirthdayReminderText(const BirthdayEntry& birthday) {
  if (birthday.daysLeft == 0) return ReminderText{Gbk(u"生日时间到了！！"), AgeText(birthday)};
  if (birthday.daysLeft < 0 || birthday.daysLeft > birthday.advanceDays) return std::nullopt;
  return ReminderText{AgeText(birthday), Gbk(u"距离生日还有 ") + Number(birthday.daysLeft) + Gbk(u" 天")};
}

std::optional<ReminderText> ScheduleReminderText(const ScheduleEntry& schedule) {
  if (schedule.daysLeft < 0 || schedule.daysLeft > schedule.advanceDays) return std::nullopt;
  if (schedule.daysLeft > 0)
    return ReminderText{schedule.name, Gbk(u"距离日程还有 ") + Number(schedule.daysLeft) + Gbk(u" 天")};
  return ReminderText{schedule.name, ScheduleDueText(schedule)};
}

}  // namespace tockle
