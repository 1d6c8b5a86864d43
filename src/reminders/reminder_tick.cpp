// The steps of the reminder tick. An alarm rings for a due second that falls after
// the previous run and up to now, so a sleep, a stall or a clock set forward rings
// it late but once. What rang is remembered, not how far the clock got: after the
// clock goes back, whatever has not rung rings when the clock reaches it again, and
// nothing rings twice. Birthdays and schedules are worked out afresh whenever the
// date changes and announced at most once a day.
#include "reminders/reminder_tick.h"

#include <algorithm>

#include "calendar/alarm_occurrence.h"
#include "calendar/reminder_dates.h"
#include "calendar/time_units.h"
#include "reminders/reminder_note.h"
#include "reminders/reminder_texts.h"
#include "store/app_data_file.h"

namespace tockle {
namespace {

// A tick may run up to a second after the due second without being late.
constexpr int64_t kLateAfterSeconds = 2;
// An alarm this late has missed its purpose: it says so and sounds once, not for minutes,
// as the computer may have woken somewhere quiet.
constexpr int64_t kMissedPurposeSeconds = 15 * kSecondsPerMinute;
// What fell due longer ago than this is not rung any more.
constexpr int64_t kCatchUpSeconds = kSecondsPerDay;
// How long announcements are remembered: more than a week, the longest an alarm
// waits between two occurrences, so a clock set back a few days repeats none.
constexpr int64_t kRememberDays = 8;
// Woken a little after the boundary, so that the run finds the new second begun.
constexpr uint32_t kWakeMarginMs = 20;

int64_t MinuteOf(int64_t second) { return FloorDiv(second, kSecondsPerMinute); }

int64_t MinuteOfDay(int64_t second) { return FloorMod(MinuteOf(second), kMinutesPerDay); }

}  // namespace

ReminderTick::ReminderTick(AppData& data, const MainViewState& view, DataFile& file, const Clock& clock,
                           ReminderHost& host)
    : data_(data), view_(view), file_(file), clock_(clock), host_(host) {}

void ReminderTick::Run() {
  const LocalTime now = clock_.Now();
  const int64_t second = LocalSeconds(now);
  const bool newDay = FollowDateChange(now);
  const int64_t after = RingableAfter(second);
  if (!data_.alarms.empty()) CheckAlarms(second);
  if (!data_.schedules.empty()) CheckScheduleTimes(second, after);
  lastRunSecond_ = second;
  CheckCountdown();
  CheckSnoozed();
  if (tickCycle_ == 0 || view_.page == kStopwatchPage || newDay) {
    host_.RedrawMainWindow();
    CheckBirthdays();
    CheckSchedules();
  }
  tickCycle_ = tickCycle_ + 1 >= kTicksPerSlowStep ? 0 : tickCycle_ + 1;
}

// As a fresh load would: days left and ages for the new day, the lists re-sorted,
// and every entry free to be announced again. Nothing is saved: none of it is stored.
bool ReminderTick::FollowDateChange(const LocalTime& now) {
  const auto day = static_cast<int64_t>(DateFromYmd(now.year, now.month, now.day));
  if (!today_ || *today_ == day) {
    today_ = day;
    return false;
  }
  today_ = day;
  const auto today = static_cast<DateValue>(day);
  UpdateBirthdayDates(data_.birthdays, today);
  SortBirthdays(data_.birthdays);
  UpdateScheduleDates(data_.schedules, today);
  SortSchedules(data_.schedules);
  for (BirthdayEntry& birthday : data_.birthdays) birthday.reminded = 0;
  for (ScheduleEntry& schedule : data_.schedules) schedule.reminded = 0;
  return true;
}

// Due seconds after the returned one and up to now may ring. The first run rings
// nothing from before its own second. After the clock went back only now itself is
// new: what lies between waits until the clock reaches it again.
int64_t ReminderTick::RingableAfter(int64_t now) const {
  if (!lastRunSecond_ || *lastRunSecond_ > now) return now - 1;
  return std::max(*lastRunSecond_, now - kCatchUpSeconds);
}

// Alarms fall due at the start of a minute: unless one began since the previous
// run, there is nothing to ring, and the list is left alone but for clearing
// `fired`, which marks an alarm only while its due second lasts.
void ReminderTick::CheckAlarms(int64_t now) {
  const int64_t after = RingableAfter(now);
  const bool minuteBegan = after < now && MinuteOf(now) != MinuteOf(after);
  if (!minuteBegan) {
    if (firedMayBeSet_ && firedAt_ != now) ClearFired();
    return;
  }
  ClearFired();
  // After an ordinary gap the minute that just began is the only one that can be due.
  const bool shortGap = now - after <= kSecondsPerMinute;
  const int64_t minuteOfDay = MinuteOfDay(now);
  for (std::size_t i = 0; i < data_.alarms.size(); ++i) {
    AlarmEntry& alarm = data_.alarms[i];
    if (!alarm.enabled) continue;
    if (shortGap && int64_t{alarm.hour} * kMinutesPerHour + alarm.minute != minuteOfDay) continue;
    CheckAlarm(alarm, now, after);
  }
}

void ReminderTick::ClearFired() {
  for (AlarmEntry& alarm : data_.alarms) alarm.fired = 0;
  firedMayBeSet_ = false;
}

void ReminderTick::CheckAlarm(AlarmEntry& alarm, int64_t now, int64_t after) {
  const std::optional<int64_t> due = LatestAlarmOccurrence(alarm, now);
  if (!due || *due <= after) return;
  if (!rungAlarms_.Add(*due, kAlarmReminder, AlarmReminderText(alarm))) return;
  rungAlarms_.ForgetBefore(*due - kRememberDays * kSecondsPerDay);
  if (IsOneOffAlarm(alarm)) {
    alarm.enabled = 0;
    SaveAlarms(data_, file_);
  }
  if (*due == now) {
    alarm.fired = 1;
    firedAt_ = now;
    firedMayBeSet_ = true;
  }
  const int64_t late = now - *due;
  const ReminderText text =
      late >= kLateAfterSeconds ? LateAlarmReminderText(alarm, late) : AlarmReminderText(alarm);
  if (late >= kMissedPurposeSeconds) {
    host_.ShowLateReminder(kAlarmReminder, text.headline, text.detail);
  } else {
    host_.ShowReminder(kAlarmReminder, text.headline, text.detail);
  }
}

// On its day a schedule is announced in the morning and again, with its sound, when its
// time of day comes; like an alarm's, a time passed while no tick ran rings late but once.
void ReminderTick::CheckScheduleTimes(int64_t now, int64_t after) {
  if (after >= now || MinuteOf(now) == MinuteOf(after) || !today_) return;
  for (const ScheduleEntry& schedule : data_.schedules) {
    const std::optional<int64_t> due = ScheduleTimeOnItsDay(schedule, *today_);
    if (!due || *due <= after || *due > now) continue;
    const ReminderText text = ScheduleTimeReminderText(schedule);
    if (!rungScheduleTimes_.Add(*due, kScheduleReminder, text)) continue;
    rungScheduleTimes_.ForgetBefore(*due - kRememberDays * kSecondsPerDay);
    host_.ShowReminder(kScheduleReminder, text.headline, text.detail);
  }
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

void ReminderTick::Snooze(const ReminderNote& note, uint32_t delayMs) {
  snoozed_.Add(note, clock_.Ticks(), delayMs);
}

void ReminderTick::CheckSnoozed() {
  for (const ReminderNote& note : snoozed_.TakeDue(clock_.Ticks()))
    host_.ShowReminder(note.kind, note.headline, note.detail);
}

// An entry due today is marked either way; it shows only if today has not shown it,
// which a clock set back over midnight and forward again would otherwise repeat.
void ReminderTick::CheckBirthdays() {
  for (std::size_t i = 0; i < data_.birthdays.size(); ++i) {
    if (data_.birthdays[i].reminded) continue;
    const std::optional<ReminderText> text = BirthdayReminderText(data_.birthdays[i]);
    if (!text) continue;
    data_.birthdays[i].reminded = 1;
    if (AnnounceDate(kBirthdayReminder, *text))
      host_.ShowReminder(kBirthdayReminder, text->headline, text->detail);
  }
}

void ReminderTick::CheckSchedules() {
  for (std::size_t i = 0; i < data_.schedules.size(); ++i) {
    if (data_.schedules[i].reminded) continue;
    const std::optional<ReminderText> text = ScheduleReminderText(data_.schedules[i]);
    if (!text) continue;
    data_.schedules[i].reminded = 1;
    if (AnnounceDate(kScheduleReminder, *text))
      host_.ShowReminder(kScheduleReminder, text->headline, text->detail);
  }
}

bool ReminderTick::AnnounceDate(int32_t kind, const ReminderText& text) {
  const int64_t day = today_.value_or(0);
  announcedDates_.ForgetBefore(day - kRememberDays);
  return announcedDates_.Add(day, kind, text);
}

bool ReminderTick::AlarmDueWithin(int64_t now, int64_t seconds) const {
  for (const AlarmEntry& alarm : data_.alarms) {
    if (!alarm.enabled) continue;
    const std::optional<int64_t> next = NextAlarmOccurrence(alarm, now);
    if (next && *next - now <= seconds) return true;
  }
  return false;
}

uint32_t ReminderTick::HiddenWakeDelayMs() const {
  const uint32_t delay = HiddenWakeDelayForDueItemsMs();
  const std::optional<uint32_t> snoozed = snoozed_.MsUntilNext(clock_.Ticks());
  return snoozed ? std::min(delay, *snoozed + kWakeMarginMs) : delay;
}

WakePlan ReminderTick::PlanWake() const {
  return tockle::PlanWake(data_, clock_, snoozed_.MsUntilNext(clock_.Ticks()));
}

uint32_t ReminderTick::HiddenWakeDelayForDueItemsMs() const {
  const LocalTime now = clock_.Now();
  // Held to a second and a minute, should a clock ever report a leap second or worse.
  const auto toNextSecond = static_cast<uint32_t>(
      std::clamp<int64_t>(kMillisecondsPerSecond - now.millisecond, 1, kMillisecondsPerSecond));
  const bool countdownRuns =
      data_.runningIndex >= 0 && static_cast<std::size_t>(data_.runningIndex) < data_.countdowns.size();
  if (countdownRuns) {
    // The countdown's seconds count on the millisecond counter and need not line up
    // with the clock's; an alarm then rings less than a second late at worst.
    const uint32_t intoSecond = (clock_.Milliseconds() - data_.runStart) % kMillisecondsPerSecond;
    return kMillisecondsPerSecond - intoSecond + kWakeMarginMs;
  }
  if (AlarmDueWithin(LocalSeconds(now), kSecondsPerMinute)) return toNextSecond + kWakeMarginMs;
  const int64_t toNextMinute = (kSecondsPerMinute - now.second) * kMillisecondsPerSecond - now.millisecond;
  return static_cast<uint32_t>(std::clamp<int64_t>(toNextMinute, 1, kMillisecondsPerMinute)) + kWakeMarginMs;
}

}  // namespace tockle
