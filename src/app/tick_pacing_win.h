// Timer1 paces the reminder tick: every 100 ms while the main window is shown; hidden, it
// sleeps until something can fall due, letting the processor idle.
#pragma once

#include <windows.h>

#include "forms/timer_win.h"
#include "reminders/reminder_tick.h"

namespace tockle {

class TickPacing {
 public:
  // Starts Timer1 on the window; the tick must outlive this object.
  TickPacing(HWND window, ReminderTick& tick);

  bool IsTimer1(WPARAM timerId) const { return timerId == timer1_.Id(); }
  // Runs the tick now and sets when the next one comes; whatever fell due while it slept
  // is caught up by this run.
  void Tick();
  // Shown again: the short interval at once, not after the hidden sleep.
  void WindowShown();
  void Stop();

 private:
  HWND window_;
  ReminderTick& tick_;
  Timer timer1_;
};

}  // namespace tockle
