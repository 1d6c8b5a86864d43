// The clock check on a thread of its own, owned by whoever starts it: destroying the
// owner stops the check and waits for the thread, which then ends promptly.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "system/stop_signal.h"
#include "system/time_check.h"

namespace tockle {

class TimeCheckThread {
 public:
  using FinishedCallback = std::function<void(const TimeCheckResult&)>;

  // The seams must outlive this object. `onFinished` runs once on the check's thread,
  // when the check ends by itself.
  TimeCheckThread(TimeCheckPlan plan, ConnectivityProbe& connectivity, TcpConnector& connector,
                  ComputerClock& clock, FinishedCallback onFinished = {});
  ~TimeCheckThread();
  TimeCheckThread(const TimeCheckThread&) = delete;
  TimeCheckThread& operator=(const TimeCheckThread&) = delete;

  bool Finished() const { return finished_; }

 private:
  void Run() noexcept;

  const TimeCheckPlan plan_;
  ConnectivityProbe& connectivity_;
  TcpConnector& connector_;
  ComputerClock& clock_;
  const FinishedCallback onFinished_;
  StopSignal stop_;
  std::atomic<bool> finished_ = false;
  // Last, so that everything the thread uses exists before it starts.
  std::thread thread_;
};

}  // namespace tockle
