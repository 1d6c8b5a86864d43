// The four steps of the reminder tick. `fired` and `reminded` are the only memory
// of what was announced: an alarm's `fired` lasts its due second, a birthday's or
// schedule's `reminded` the whole run of the program.
#include "reminders/reminder_tick.h"

#include "core/app_data_file.h"
#include "reminders/reminder_note.h"
#include "reminders/reminder_texts.h"

namespace tockle {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kDaysPerWeek = 7;
constexpr uint32_t kMillisecondsPerSecond = 1000;

// Wide enough for any hour the data file can hold, not only those of a day.
int64_t SecondOfDay(int32_t hour, int32_t minute, int32_t second) {
  return int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

bool HasWeekdays(const AlarmEntry& alarm) {
  for (uint8_t flag : alarm.weekdays)
    if (flag) return true;
  return false;
}

// Seconds until the alarm's next due second on one of its weekdays, looking eight
// days ahead from today so that today's time, once passed, is found again a week on.
int64_t SecondsToWeekdayAlarm(const AlarmEntry& alarm, int weekday, int64_t diff) {
  int64_t seconds = diff;
  for (int day = 0; day <= kDaysPerWeek; ++day) {
    const int candidate = (weekday - 1 + day) % kDaysPerWeek;
    if (!alarm.weekdays[candidate]) continue;
    seconds = diff + day * kSecondsPerDay;
    if (seconds >= 0) break;
  }
  return seconds;
}

}  // namespace

ReminderTick::ReminderTick(AppData& data, const MainViewState& view, DataFile& file, const Clock& clock,
                           ReminderHost& host)
    : data_(data), view_(view), file_(file), clock_(clock), host_(host) {}

void ReminderTick::Run() {
  if (!data_.alarms.empty()) CheckAlarms();
  CheckCountdown();
  if (tickCycle_ == 0 || view_.page == kStopwatchPage) {
    host_.RedrawMainWindow();
    CheckBirthdays();
    CheckSchedules();
  }
  tickCycle_ = tickCycle_ + 1 >= kTicksPerSlowStep ? 0 : tickCycle_ + 1;
}

void ReminderTick::CheckAlarms() {
  const LocalTime now = clock_.Now();
  // A weekday the clock should never give still picks a table entry.
  const int weekday = ((now.weekday - 1) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek + 1;
  const int64_t secondOfDay = SecondOfDay(now.hour, now.minute, now.second);
  for (std::size_t i = 0; i < data_.alarms.size(); ++i) {
    if (data_.alarms[i].enabled) CheckAlarm(data_.alarms[i], weekday, secondOfDay);
  }
}

void ReminderTick::CheckAlarm(AlarmEntry& alarm, int weekday, int64_t secondOfDay) {
  const int64_t diff = SecondOfDay(alarm.hour, alarm.minute, 0) - secondOfDay;
  int64_t secondsLeft = 0;
  if (HasWeekdays(alarm)) {
    secondsLeft = SecondsToWeekdayAlarm(alarm, weekday, diff);
  } else {
    secondsLeft = diff < 0 ? diff + kSecondsPerDay : diff;
    // A one-off alarm is switched off in its due second and still rings below.
    if (secondsLeft < 1) {
      alarm.enabled = 0;
      SaveAlarms(data_, file_);
    }
  }
  if (secondsLeft > 0) {
    alarm.fired = 0;
    return;
  }
  if (alarm.fired) return;
  alarm.fired = 1;
  const ReminderText text = AlarmReminderText(alarm);
  host_.ShowReminder(kAlarmReminder, text.headline, text.detail);
}

void ReminderTick::CheckCountdown() {
  if (data_.countdowns.empty() || data_.runningIndex < 0) return;
  const auto index = static_cast<std::size_t>(data_.runningIndex);
  // An index past the list cannot run; forgetting it beats reading past the end.
  if (index >= data_.countdowns.size()) {
    data_.runningIndex = -1;
    return;
  }
  const uint32_t elapsed = (clock_.Milliseconds() - data_.runStart) / kMillisecondsPerSecond;
  const int64_t remaining = int64_t{data_.countdowns[index].seconds} - int64_t{elapsed};
  if (remaining >= 1) return;
  const int32_t seconds = data_.countdowns[index].seconds;
  data_.runningIndex = -1;
  const ReminderText text = CountdownReminderText(seconds);
  host_.ShowReminder(kCountdownReminder, text.headline, text.detail);
}

void ReminderTick::CheckBirthdays() {
  for (std::size_t i = 0; i < data_.birthdays.size(); ++i) {
    if (data_.birthdays[i].reminded) continue;
    const std::optional<ReminderText> text = BirthdayReminderText(data_.birthdays[i]);
    if (!text) continue;
    data_.birthdays[i].reminded = 1;
    host_.ShowReminder(kBirthdayReminder, text->headline, text->detail);
  }
}

void ReminderTick::CheckSchedules() {
  for (std::size_t i = 0; i < data_.schedules.size(); ++i) {
    if (data_.schedules[i].reminded) continue;
    const std::optional<ReminderText> text = ScheduleReminderText(data_.schedules[i]);
    if (!text) continue;
    data_.schedules[i].reminded = 1;
    host_.ShowReminder(kScheduleReminder, text->headline, text->detail);
  }
}

}  // namespace tockle
