// The reminder tick that Timer1 runs ten times a second: what is due now, and how
// often the main window repaints.
#pragma once

#include <cstdint>

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "mainwindow/main_view_state.h"
#include "reminders/reminder_host.h"

namespace tockle {

constexpr int32_t kTicksPerSlowStep = 6;

class ReminderTick {
 public:
  ReminderTick(AppData& data, const MainViewState& view, DataFile& file, const Clock& clock,
               ReminderHost& host);

  // Alarms and the running countdown on every run; the redraw, birthdays and
  // schedules on every sixth run, or on every run while the stopwatch page shows.
  void Run();
  int32_t TickCycle() const { return tickCycle_; }

 private:
  void CheckAlarms();
  void CheckAlarm(AlarmEntry& alarm, int weekday, int64_t secondOfDay);
  void CheckCountdown();
  void CheckBirthdays();
  void CheckSchedules();

  AppData& data_;
  const MainViewState& view_;
  DataFile& file_;
  const Clock& clock_;
  ReminderHost& host_;
  int32_t tickCycle_ = 0;
};

}  // namespace tockle
