// Starting and stopping the clock check's thread.
#include "system/time_check_thread.h"

namespace tockle {

TimeCheckThread::TimeCheckThread(TimeCheckPlan plan, ConnectivityProbe& connectivity, TcpConnector& connector,
                                 ClockSetter& clockSetter)
    : plan_(std::move(plan)),
      connectivity_(connectivity),
      connector_(connector),
      clockSetter_(clockSetter),
      thread_([this] { Run(); }) {}

TimeCheckThread::~TimeCheckThread() {
  stop_.RequestStop();
  thread_.join();
}

void TimeCheckThread::Run() noexcept {
  // Nothing may leave the thread's entry; a check that fails leaves the clock alone.
  try {
    RunTimeCheck(plan_, {connectivity_, connector_, clockSetter_, stop_});
  } catch (...) {
  }
  finished_ = true;
}

}  // namespace tockle
