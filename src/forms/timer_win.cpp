// Starting and stopping the window timer as the component's state changes.
#include "forms/timer_win.h"

namespace tockle {

Timer::Timer(HWND window, UINT_PTR id, unsigned intervalMs) : window_(window), id_(id) {
  SetInterval(intervalMs);
}

void Timer::SetInterval(unsigned intervalMs) {
  intervalMs_ = intervalMs & 0xFFFF;
  Apply();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Apply();
}

void Timer::Apply() {
  if (running_) KillTimer(window_, id_);
  running_ = enabled_ && intervalMs_ != 0 && window_ && SetTimer(window_, id_, intervalMs_, nullptr) != 0;
}

}  // namespace tockle
