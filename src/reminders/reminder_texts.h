// The two lines of every reminder the tick announces, in UTF-16 as the records
// keep their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/app_data.h"

namespace tockle {

struct ReminderText {
  std::u16string headline;
  std::u16string detail;

  bool operator==(const ReminderText&) const = default;
};

// "闹钟的时间到了！！" over "hh:mm name".
ReminderText AlarmReminderText(const AlarmEntry& alarm);
// "闹钟的时间到了！！" over "hh:mm 晚了<how long> name", for an alarm rung that many
// seconds after its due second. The window fits it to its width as it draws it.
ReminderText LateAlarmReminderText(const AlarmEntry& alarm, int64_t lateSeconds);
// "计时的时间到了！！" over the countdown's length in words.
ReminderText CountdownReminderText(int32_t seconds);
// Nothing when the birthday is neither today nor within its advance days.
std::optional<ReminderText> BirthdayReminderText(const BirthdayEntry& birthday);
// Nothing unless 0 <= daysLeft <= advanceDays.
std::optional<ReminderText> ScheduleReminderText(const ScheduleEntry& schedule);
// "日程的时间到了！！" over "hh:mm name", when a schedule's time of day comes on its day.
ReminderText ScheduleTimeReminderText(const ScheduleEntry& schedule);

}  // namespace tockle
