// The earliest due moment: every enabled alarm's next occurrence by the one alarm
// rule, the countdown's end and the first reminder put off.
#include "reminders/next_due_instant.h"

#include <algorithm>

#include "calendar/alarm_occurrence.h"
#include "calendar/time_units.h"
#include "core/settings.h"

namespace tockle {
namespace {

// Only a strictly smaller candidate replaces a value already held; an empty result takes any
// candidate.
void KeepEarlier(std::optional<int64_t>& earliest, int64_t candidate) {
  if (!earliest || candidate < *earliest) earliest = candidate;
}

std::optional<int64_t> CountdownMsLeft(const AppData& data, const Clock& clock) {
  // A negative or out-of-range index means no countdown is running, so it adds no due moment.
  if (data.runningIndex < 0 || static_cast<std::size_t>(data.runningIndex) >= data.countdowns.size())
    return std::nullopt;
  // Unsigned 32-bit subtraction wraps, so the elapsed time stays right when the millisecond
  // counter has rolled over since runStart.
  const uint32_t elapsed = clock.Milliseconds() - data.runStart;
  const int64_t total =
      int64_t{data.countdowns[static_cast<std::size_t>(data.runningIndex)].seconds} * kMillisecondsPerSecond;
  // An overdue countdown counts as due now: 60 seconds with 65000 ms elapsed gives max(-5000, 0) =
  // 0.
  return std::max<int64_t>(total - int64_t{elapsed}, 0);
}

}  // namespace

std::optional<int64_t> ScheduleTimeOnItsDay(const ScheduleEntry& schedule, int64_t today) {
  if (schedule.daysLeft != 0) return std::nullopt;
  if (schedule.hour < 0 || schedule.hour >= kHoursPerDay || schedule.minute < 0 ||
      schedule.minute >= kMinutesPerHour)
    return std::nullopt;
  const int64_t secondOfDay =
      int64_t{schedule.hour} * kSecondsPerHour + int64_t{schedule.minute} * kSecondsPerMinute;
  // Example: 08:30 gives 8*3600 + 30*60 = 30600 seconds into the day; 00:00 gives 0 and is
  // dropped.
  if (secondOfDay == 0) return std::nullopt;
  return today * kSecondsPerDay + secondOfDay;
}

int64_t LocalMilliseconds(const LocalTime& time) {
  return LocalSeconds(time) * kMillisecondsPerSecond + time.millisecond;
}

std::optional<int64_t> NextDueLocalMs(const AppData& data, const Clock& clock,
                                      std::optional<uint32_t> snoozedMsLeft) {
  const LocalTime now = clock.Now();
  const int64_t nowMs = LocalMilliseconds(now);
  const int64_t nowSecond = LocalSeconds(now);
  std::optional<int64_t> earliest;
  for (const AlarmEntry& alarm : data.alarms) {
    if (!alarm.enabled) continue;
    const std::optional<int64_t> next = NextAlarmOccurrence(alarm, nowSecond);
    if (next) KeepEarlier(earliest, *next * kMillisecondsPerSecond);
  }
  // The day number of now, the same `today` that ScheduleTimeOnItsDay multiplies back by
  // kSecondsPerDay.
  const int64_t today = FloorDiv(nowSecond, kSecondsPerDay);
  for (const ScheduleEntry& schedule : data.schedules) {
    const std::optional<int64_t> due = ScheduleTimeOnItsDay(schedule, today);
    // A schedule time at or before the current second is left out, as it is no longer ahead.
    if (due && *due > nowSecond) KeepEarlier(earliest, *due * kMillisecondsPerSecond);
  }
  // The countdown and the reminder put off are durations, placed on the local clock by adding them
  // to now.
  if (const std::optional<int64_t> left = CountdownMsLeft(data, clock)) KeepEarlier(earliest, nowMs + *left);
  if (snoozedMsLeft) KeepEarlier(earliest, nowMs + int64_t{*snoozedMsLeft});
  return earliest;
}

uint32_t WatchDelayMs(const LocalTime& now) {
  // A little past midnight, so that the tick finds the new date.
  constexpr int64_t kPastMidnightMs = 20;
  const int64_t msOfDay = FloorMod(LocalMilliseconds(now), kMillisecondsPerDay);
  // Example: at 23:59:59.990 msOfDay is 86399990, so toNextDay is 10 + 20 = 30 ms.
  const int64_t toNextDay = kMillisecondsPerDay - msOfDay + kPastMidnightMs;
  // The cap keeps the result within kWatchMs before the cast: at noon, 43200020 ms shrinks to
  // 600000.
  return static_cast<uint32_t>(std::min<int64_t>(toNextDay, kWatchMs));
}

WakePlan PlanWake(const AppData& data, const Clock& clock, std::optional<uint32_t> snoozedMsLeft) {
  return {NextDueLocalMs(data, clock, snoozedMsLeft), OptionOn(data.settings, kOptionWakeToRing)};
}

}  // namespace tockle
