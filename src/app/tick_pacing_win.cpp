// When the reminder tick runs next: shown, at the main window's pace; hidden, when the
// wake timer says something falls due, or when the slow watch comes round.
#include "app/tick_pacing_win.h"

namespace tockle {

namespace {

constexpr UINT_PTR kTimer1Id = 102;
constexpr UINT_PTR kWatchTimerId = 105;
constexpr unsigned kShownIntervalMs = 100;

}  // namespace

TickPacing::TickPacing(HWND window, ReminderTick& tick)
    : window_(window),
      tick_(tick),
      timer1_(window, kTimer1Id, kShownIntervalMs),
      wake_(window, kWakeMessage) {
  timer1_.SetEnabled(true);
}

bool TickPacing::IsTickTimer(WPARAM timerId) const {
  return timerId == timer1_.Id() || timerId == kWatchTimerId;
}

void TickPacing::Tick() {
  timer1_.SetEnabled(false);
  tick_.Run();
  // The tick can end with the window gone (a reminder's loop ran while it closed).
  if (!IsWindow(window_)) return;
  // Shown or hidden: the computer may go to sleep either way.
  FollowDueMoments();
  if (!IsWindowVisible(window_)) {
    SleepHidden();
    return;
  }
  StopWatch();
  timer1_.SetInterval(kShownIntervalMs);
  timer1_.SetEnabled(true);
}

// Without a wake timer, Timer1 wakes for whatever can fall due, as often as that needs.
void TickPacing::SleepHidden() {
  if (!wake_.Usable()) {
    timer1_.SetInterval(tick_.HiddenWakeDelayMs());
    timer1_.SetEnabled(true);
    return;
  }
  watching_ = SetTimer(window_, kWatchTimerId, tick_.HiddenWatchDelayMs(), nullptr) != 0;
}

void TickPacing::WakeTimerFired() {
  wake_.Fired();
  Tick();
}

void TickPacing::FollowDueMoments() { FollowWakePlan(tick_.PlanWake(), wake_); }

void TickPacing::WindowShown() {
  StopWatch();
  timer1_.SetInterval(kShownIntervalMs);
  timer1_.SetEnabled(true);
}

void TickPacing::StopWatch() {
  if (!watching_) return;
  KillTimer(window_, kWatchTimerId);
  watching_ = false;
}

void TickPacing::Stop() {
  timer1_.SetEnabled(false);
  StopWatch();
  wake_.Disarm();
}

}  // namespace tockle
