// Waiting that ends early when the program quits.
#include "system/stop_signal.h"

namespace tockle {

void StopSignal::RequestStop() {
  {
    const std::lock_guard lock(mutex_);
    stopRequested_ = true;
  }
  changed_.notify_all();
}

bool StopSignal::Wait(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  return !changed_.wait_for(lock, duration, [this] { return stopRequested_; });
}

bool StopSignal::StopRequested() const {
  const std::lock_guard lock(mutex_);
  return stopRequested_;
}

}  // namespace tockle
