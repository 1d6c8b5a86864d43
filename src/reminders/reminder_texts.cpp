// Headlines and detail lines of alarms, countdowns, birthdays and schedules.
#include "reminders/reminder_texts.h"

#include "calendar/dated_entry_text.h"
#include "calendar/duration_text.h"
#include "calendar/number_text.h"
#include "calendar/time_units.h"
#include "core/gbk_text.h"

namespace tockle {
namespace {

std::string Gbk(std::u16string_view text) { return Utf16ToGbk(text); }

std::string Number(int32_t value) { return std::to_string(value); }

std::string TwoDigits(int32_t value) { return Gbk(TwoDigitText(value)); }

std::string AgeText(const BirthdayEntry& birthday) {
  return birthday.name + " [" + Number(birthday.age) + Gbk(u"周岁]");
}

// The largest whole unit, and the minutes beside whole hours: 45秒, 12分钟, 3小时5分钟.
std::string LateByText(int64_t seconds) {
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
  return {Gbk(u"闹钟的时间到了！！"), TwoDigits(alarm.hour) + ":" + TwoDigits(alarm.minute) + " " +
                                          Gbk(u"晚了") + LateByText(lateSeconds) + " " + alarm.name};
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
  return ReminderText{schedule.name, Gbk(ScheduleWhenText(schedule))};
}

}  // namespace tockle
