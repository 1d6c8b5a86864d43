// The real Waiter: waits on a condition that a stop request wakes at once.
#pragma once

#include <condition_variable>
#include <mutex>

#include "system/time_check_seams.h"

namespace tockle {

class StopSignal : public Waiter {
 public:
  void RequestStop();
  bool Wait(std::chrono::milliseconds duration) override;
  bool StopRequested() const override;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopRequested_ = false;
};

}  // namespace tockle
