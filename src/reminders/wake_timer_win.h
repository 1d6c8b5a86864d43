// The timer that wakes the program, and a sleeping computer with it, when something
// falls due: a waitable timer set for an absolute moment, whose signal reaches a window
// as a posted message, so that it is heard in the main loop and in any modal one alike.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <thread>

#include "core/win_handles_win.h"
#include "reminders/next_due_instant.h"

namespace tockle {

class WakeTimer {
 public:
  virtual ~WakeTimer() = default;
  // Sets the timer for a moment on the local clock; `resume` lets it wake the computer.
  virtual void Arm(int64_t dueLocalMs, bool resume) = 0;
  virtual void Disarm() = 0;
};

// Sets the timer as the plan says, a little after the due moment so that the tick
// woken by it finds the moment begun; with nothing due the timer stands unarmed.
void FollowWakePlan(const WakePlan& plan, WakeTimer& timer);

class WaitableWakeTimer final : public WakeTimer {
 public:
  // `message` is posted to `window` each time the timer fires.
  WaitableWakeTimer(HWND window, UINT message);
  WaitableWakeTimer(const WaitableWakeTimer&) = delete;
  WaitableWakeTimer& operator=(const WaitableWakeTimer&) = delete;
  ~WaitableWakeTimer() override;

  // False when Windows gave no timer: the caller must then wake by other means.
  bool Usable() const { return static_cast<bool>(timer_) && waiter_.joinable(); }
  void Arm(int64_t dueLocalMs, bool resume) override;
  void Disarm() override;
  // The posted message arrived: the timer has run down and must be set again, even
  // for the same moment.
  void Fired() { armed_.reset(); }

 private:
  struct Armed {
    int64_t dueLocalMs;
    bool resume;
  };
  // On a thread of its own, which sleeps until the timer fires or the object goes.
  void WaitForSignals() const;

  HWND window_;
  UINT message_;
  UniqueKernelHandle timer_;
  UniqueKernelHandle stop_;
  std::optional<Armed> armed_;
  // Last: it runs while the handles above exist.
  std::thread waiter_;
};

}  // namespace tockle
