// Timer1 paces the reminder tick: every 100 ms while the main window is shown; hidden, the
// wake timer runs it when something falls due, and a slow watch when the date changes.
#pragma once

#include <windows.h>

#include "forms/timer_win.h"
#include "reminders/reminder_tick.h"
#include "reminders/wake_timer_win.h"

namespace tockle {

class TickPacing {
 public:
  // Posted to the window when the wake timer fires.
  static constexpr UINT kWakeMessage = WM_APP + 20;

  // Starts Timer1 on the window; the tick must outlive this object.
  TickPacing(HWND window, ReminderTick& tick);

  // Timer1 or the hidden window's watch.
  bool IsTickTimer(WPARAM timerId) const;
  // Runs the tick now and sets when the next one comes; whatever fell due while it slept
  // is caught up by this run.
  void Tick();
  // The wake timer fired: the tick runs, and the timer is set again for what comes next.
  void WakeTimerFired();
  // Something due moved outside the tick (a reminder put off): the wake timer follows.
  void FollowDueMoments();
  // Shown again: the short interval at once, not after the hidden sleep.
  void WindowShown();
  void Stop();

 private:
  void SleepHidden();
  void StopWatch();

  HWND window_;
  ReminderTick& tick_;
  Timer timer1_;
  WaitableWakeTimer wake_;
  bool watching_ = false;
};

}  // namespace tockle
