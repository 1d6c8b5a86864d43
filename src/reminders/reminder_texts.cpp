// Headlines and detail lines of alarms, countdowns, birthdays and schedules.
#include "reminders/reminder_texts.h"

#include "calendar/dated_entry_text.h"
#include "calendar/duration_text.h"
#include "calendar/number_text.h"
#include "calendar/time_units.h"
#include "core/gbk_text.h"

namespace tockle {
namespace {

// Number: std::to_string gives only ASCII digits and a minus sign, so each char widens unchanged
// to one char16_t; for example, -42 becomes u"-42".
std::u16string Number(int64_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

std::u16string TimeText(int32_t hour, int32_t minute) {
  return TwoDigitText(hour) + u":" + TwoDigitText(minute);
}

std::u16string TimeText(const AlarmEntry& alarm) { return TimeText(alarm.hour, alarm.minute); }

std::u16string AgeText(const BirthdayEntry& birthday) {
  return birthday.name + u" [" + Number(birthday.age) + u"周岁]";
}

// The largest whole unit, and the minutes beside whole hours: 45秒, 12分钟, 3小时5分钟.
std::u16string LateByText(int64_t seconds) {
  if (seconds < kSecondsPerMinute) return Number(seconds) + u"秒";
  if (seconds < kSecondsPerHour) return Number(seconds / kSecondsPerMinute) + u"分钟";
  // Seconds beyond whole minutes are dropped. For example, 3900 gives 3900 % 3600 / 60 = 5 minutes
  // and 3900 / 3600 = 1 hour, so "1小时5分钟". For 7200 the minutes are 0 and the result is just
  // "2小时". A negative count is below one minute and comes out as, say, "-5秒".
  const int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  return Number(seconds / kSecondsPerHour) + u"小时" +
         (minutes ? Number(minutes) + u"分钟" : std::u16string());
}

}  // namespace

ReminderText AlarmReminderText(const AlarmEntry& alarm) {
  return {u"闹钟的时间到了！！", TimeText(alarm) + u" " + alarm.name};
}

ReminderText LateAlarmReminderText(const AlarmEntry& alarm, int64_t lateSeconds) {
  return {u"闹钟的时间到了！！", TimeText(alarm) + u" 晚了" + LateByText(lateSeconds) + u" " + alarm.name};
}

ReminderText ScheduleTimeReminderText(const ScheduleEntry& schedule) {
  return {u"日程的时间到了！！", TimeText(schedule.hour, schedule.minute) + u" " + schedule.name};
}

ReminderText CountdownReminderText(int32_t seconds) {
  return {u"计时的时间到了！！", CountdownText(seconds)};
}

// A negative daysLeft means the date could not be placed in the calendar; such an
// entry has no sensible announcement.
std::optional<ReminderText> BirthdayReminderText(const BirthdayEntry& birthday) {
  // Today is tested before the advance range, so a birthday due today is announced even when
  // advanceDays is 0.
  if (birthday.daysLeft == 0) return ReminderText{u"生日时间到了！！", AgeText(birthday)};
  if (birthday.daysLeft < 0 || birthday.daysLeft > birthday.advanceDays) return std::nullopt;
  // Before the day itself, the name and age become the headline. For example, daysLeft 3 with
  // advanceDays 7 gives the detail "距离生日还有 3 天".
  return ReminderText{AgeText(birthday), u"距离生日还有 " + Number(birthday.daysLeft) + u" 天"};
}

std::optional<ReminderText> ScheduleReminderText(const ScheduleEntry& schedule) {
  // Unlike birthdays, the range test comes first here, so daysLeft 0 still needs advanceDays >= 0
  // to announce.
  if (schedule.daysLeft < 0 || schedule.daysLeft > schedule.advanceDays) return std::nullopt;
  if (schedule.daysLeft > 0) {
    return ReminderText{schedule.name, u"距离日程还有 " + Number(schedule.daysLeft) + u" 天"};
  }
  // daysLeft is 0 here: on its day, the detail comes from ScheduleWhenText rather than a day
  // count.
  return ReminderText{schedule.name, ScheduleWhenText(schedule)};
}

}  // namespace tockle
