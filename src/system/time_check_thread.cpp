// Starting and stopping the clock check's thread.
#include "system/time_check_thread.h"

namespace tockle {

TimeCheckThread::TimeCheckThread(TimeCheckPlan plan, ConnectivityProbe& connectivity, TcpConnector& connector,
                                 ComputerClock& clock, FinishedCallback onFinished)
    : plan_(std::move(plan)),
      connectivity_(connectivity),
      connector_(connector),
      clock_(clock),
      onFinished_(std::move(onFinished)),
      thread_([this] { Run(); }) {}

TimeCheckThread::~TimeCheckThread() {
  stop_.RequestStop();
  thread_.join();
}

void TimeCheckThread::Run() noexcept {
  // Nothing may leave the thread's entry; a check that fails leaves the clock alone.
  try {
    const TimeCheckResult result = RunTimeCheck(plan_, {connectivity_, connector_, clock_, stop_});
    if (result.outcome != TimeCheckOutcome::kStopped && onFinished_) onFinished_(result);
  } catch (...) {
  }
  finished_ = true;
}

}  // namespace tockle
