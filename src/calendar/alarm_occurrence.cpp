// Due seconds of alarms by weekday flags: a short search over the days around now.
#include "calendar/alarm_occurrence.h"

#include "calendar/date_value.h"
#include "calendar/time_units.h"

namespace tockle {
namespace {

// Day number 0, 1899-12-30, was a Saturday (6); Monday is 1 and Sunday 7.
int WeekdayOfDay(int64_t day) {
  // Day 0 maps to index 5, which names Saturday once one is added; day 2 gives (2 + 5) mod 7 = 0,
  // so Monday, 1.
  constexpr int64_t kOriginWeekdayFromMonday = 5;
  return static_cast<int>(FloorMod(day + kOriginWeekdayFromMonday, kDaysPerWeek)) + 1;
}

// Days from -7 to 7 away from a weekday.
int ShiftWeekday(int weekday, int days) {
  // FloorMod keeps a backward shift in range: Monday (1) moved back one day gives FloorMod(-1, 7)
  // = 6, so Sunday, 7.
  return static_cast<int>(FloorMod(weekday - 1 + days, kDaysPerWeek)) + 1;
}

bool DueOnWeekday(const AlarmEntry& alarm, bool everyDay, int weekday) {
  // The weekday flags are indexed from Monday at 0.
  return everyDay || alarm.weekdays[weekday - 1];
}

std::optional<int64_t> SecondOfDay(const AlarmEntry& alarm) {
  if (alarm.hour < 0 || alarm.hour >= kHoursPerDay || alarm.minute < 0 || alarm.minute >= kMinutesPerHour)
    return std::nullopt;
  return alarm.hour * kSecondsPerHour + alarm.minute * kSecondsPerMinute;
}

}  // namespace

int64_t LocalSeconds(const LocalTime& time) {
  const auto day = static_cast<int64_t>(DateFromYmd(time.year, time.month, time.day));
  return day * kSecondsPerDay + time.hour * kSecondsPerHour + time.minute * kSecondsPerMinute + time.second;
}

std::optional<int64_t> LatestAlarmOccurrence(const AlarmEntry& alarm, int64_t now) {
  const std::optional<int64_t> second = SecondOfDay(alarm);
  if (!second) return std::nullopt;
  const bool everyDay = IsOneOffAlarm(alarm);
  // FloorDiv rather than division, so a negative moment still falls on the day before the origin.
  const int64_t today = FloorDiv(now, kSecondsPerDay);
  const int weekday = WeekdayOfDay(today);
  // Eight tries, not seven: today's due second may still lie after `now`, and then the same
  // weekday a week back is the last candidate.
  for (int back = 0; back <= kDaysPerWeek; ++back) {
    const int64_t due = (today - back) * kSecondsPerDay + *second;
    if (due <= now && DueOnWeekday(alarm, everyDay, ShiftWeekday(weekday, -back))) return due;
  }
  return std::nullopt;
}

std::optional<int64_t> NextAlarmOccurrence(const AlarmEntry& alarm, int64_t now) {
  const std::optional<int64_t> second = SecondOfDay(alarm);
  if (!second) return std::nullopt;
  const bool everyDay = IsOneOffAlarm(alarm);
  const int64_t today = FloorDiv(now, kSecondsPerDay);
  const int weekday = WeekdayOfDay(today);
  // Today may already be past its due second, so the same weekday a week ahead is the eighth and
  // last try.
  for (int ahead = 0; ahead <= kDaysPerWeek; ++ahead) {
    const int64_t due = (today + ahead) * kSecondsPerDay + *second;
    if (due > now && DueOnWeekday(alarm, everyDay, ShiftWeekday(weekday, ahead))) return due;
  }
  return std::nullopt;
}

std::optional<int64_t> SecondsUntilAlarm(const AlarmEntry& alarm, int64_t now) {
  // During its own due second a one-off alarm counts as ringing now, not as next due tomorrow.
  if (IsOneOffAlarm(alarm) && LatestAlarmOccurrence(alarm, now) == now) return 0;
  const std::optional<int64_t> next = NextAlarmOccurrence(alarm, now);
  if (!next) return std::nullopt;
  return *next - now;
}

}  // namespace tockle
