// The timer component: a window timer whose WM_TIMER reaches the form.
#pragma once

#include <windows.h>

namespace tockle {

class Timer {
 public:
  Timer(HWND window, UINT_PTR id, unsigned intervalMs);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { SetEnabled(false); }

  // The interval is held in 16 bits: 1 to 65535 ms, 0 keeps the timer stopped.
  void SetInterval(unsigned intervalMs);
  void SetEnabled(bool enabled);
  bool Running() const { return running_; }
  UINT_PTR Id() const { return id_; }

 private:
  void Apply();

  HWND window_;
  UINT_PTR id_;
  unsigned intervalMs_ = 0;
  bool enabled_ = false;
  bool running_ = false;
};

}  // namespace tockle
