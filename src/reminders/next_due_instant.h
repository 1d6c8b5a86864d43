// When the program must next be awake to ring: the earliest due moment of the enabled
// alarms, the schedules' times of day, the running countdown and the reminders put off,
// on the local clock.
#pragma once

#include <cstdint>
#include <optional>

#include "core/app_data.h"
#include "core/clock.h"

namespace tockle {

// Milliseconds since 1899-12-30 00:00 local time, the day numbers' origin.
int64_t LocalMilliseconds(const LocalTime& time);

// The second a schedule's time of day comes on its day: for a schedule due today (no
// days left) whose time is not midnight, which is when the day's announcement comes
// anyway. `today` is today's day number.
std::optional<int64_t> ScheduleTimeOnItsDay(const ScheduleEntry& schedule, int64_t today);

// The earliest moment at or after now at which something falls due; none while
// nothing can. `snoozedMsLeft` is how long until the first reminder put off comes back.
// Alarms count by the local clock; the countdown and the reminders put off by the
// counters, taken from now on the local clock.
std::optional<int64_t> NextDueLocalMs(const AppData& data, const Clock& clock,
                                      std::optional<uint32_t> snoozedMsLeft);

// What the wake timer must be set to: the due moment, and whether reaching it may
// wake a sleeping computer, which the user can switch off.
struct WakePlan {
  std::optional<int64_t> dueLocalMs;
  bool resume = false;

  bool operator==(const WakePlan&) const = default;
};

// How long a hidden program may sleep while the wake timer stands for everything due:
// until the date changes, as the day's birthdays and schedules are worked out then, but
// no longer than a watch that notices what no message announces.
constexpr uint32_t kWatchMs = 10 * 60 * 1000;
uint32_t WatchDelayMs(const LocalTime& now);

WakePlan PlanWake(const AppData& data, const Clock& clock, std::optional<uint32_t> snoozedMsLeft);

}  // namespace tockle
