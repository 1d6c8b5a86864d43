// When the reminder tick runs next: shown, at the main window's pace; hidden, when the
// tick says something can next fall due.
#include "app/tick_pacing_win.h"

namespace tockle {

namespace {

constexpr UINT_PTR kTimer1Id = 102;
constexpr unsigned kShownIntervalMs = 100;

}  // namespace

TickPacing::TickPacing(HWND window, ReminderTick& tick)
    : window_(window), tick_(tick), timer1_(window, kTimer1Id, kShownIntervalMs) {
  timer1_.SetEnabled(true);
}

void TickPacing::Tick() {
  timer1_.SetEnabled(false);
  tick_.Run();
  // The tick can end with the window gone (a reminder's loop ran while it closed).
  if (!IsWindow(window_)) return;
  timer1_.SetInterval(IsWindowVisible(window_) ? kShownIntervalMs : tick_.HiddenWakeDelayMs());
  timer1_.SetEnabled(true);
}

void TickPacing::WindowShown() { timer1_.SetInterval(kShownIntervalMs); }

void TickPacing::Stop() { timer1_.SetEnabled(false); }

}  // namespace tockle
