// The reminder tick that Timer1 runs: what is due now, what fell due while no tick
// ran, the day's birthdays and schedules, and how often the main window repaints.
#pragma once

#include <cstdint>
#include <optional>

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "mainwindow/main_view_state.h"
#include "reminders/announced_set.h"
#include "reminders/next_due_instant.h"
#include "reminders/reminder_host.h"
#include "reminders/snooze_queue.h"

namespace tockle {

constexpr int32_t kTicksPerSlowStep = 6;

class ReminderTick {
 public:
  ReminderTick(AppData& data, const MainViewState& view, DataFile& file, const Clock& clock,
               ReminderHost& host);

  // Alarms and the running countdown on every run; the redraw, birthdays and
  // schedules on every sixth run, on every run while the stopwatch page shows, and
  // on the first run of a new day.
  void Run();
  int32_t TickCycle() const { return tickCycle_; }

  // Brings the reminder back after `delayMs`, on the first run after that.
  void Snooze(const ReminderNote& note, uint32_t delayMs = kSnoozeMs);

  // How long a hidden window may wait before the next run without anything ringing
  // late: to the next whole second while a countdown runs or an alarm is due within
  // the minute, otherwise to the next minute; sooner for a reminder put off.
  uint32_t HiddenWakeDelayMs() const;

  // How long a hidden window may wait while the wake timer stands for what is due.
  uint32_t HiddenWatchDelayMs() const { return WatchDelayMs(clock_.Now()); }

  // What the wake timer must stand at: the next due moment of everything this tick rings.
  WakePlan PlanWake() const;

 private:
  bool FollowDateChange(const LocalTime& now);
  int64_t RingableAfter(int64_t now) const;
  void CheckAlarms(int64_t now);
  void CheckAlarm(AlarmEntry& alarm, int64_t now, int64_t after);
  void ClearFired();
  void CheckScheduleTimes(int64_t now, int64_t after);
  void CheckCountdown();
  void CheckSnoozed();
  void CheckBirthdays();
  void CheckSchedules();
  bool AnnounceDate(int32_t kind, const ReminderText& text);
  bool AlarmDueWithin(int64_t now, int64_t seconds) const;
  uint32_t HiddenWakeDelayForDueItemsMs() const;

  AppData& data_;
  const MainViewState& view_;
  DataFile& file_;
  const Clock& clock_;
  ReminderHost& host_;
  // Counts runs from 0 to 5; the slow step runs at 0.
  int32_t tickCycle_ = 0;
  // Reminders put off with "5分钟后提醒", until they come back.
  SnoozeQueue snoozed_;
  // The local second of the previous run: due seconds after it and up to now may ring,
  // late if need be. What a clock set back passes over rings when the clock gets there.
  std::optional<int64_t> lastRunSecond_;
  // The day number of the date the birthday and schedule lists were worked out for.
  std::optional<int64_t> today_;
  // Alarm occurrences that rang, by due second, so none rings twice however the
  // clock moves.
  AnnouncedSet rungAlarms_;
  // Schedules whose time of day came, by due second, so none rings twice.
  AnnouncedSet rungScheduleTimes_;
  // Birthdays and schedules announced, by day, so none is announced twice a day.
  AnnouncedSet announcedDates_;
  // The second in which alarms last rang on time: their `fired` flags stand through it.
  std::optional<int64_t> firedAt_;
  // Whether any alarm's `fired` may be set, so that clearing them can be skipped; set
  // until the first run, as the flags may stand from before.
  bool firedMayBeSet_ = true;
};

}  // namespace tockle
