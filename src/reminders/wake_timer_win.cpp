// A waitable timer set for an absolute UTC moment, so that a clock change in between
// moves nothing, and a thread that turns its signal into a posted message. The thread
// waits without a time-out: a thread-pool wait would do, but under Wine its thread
// wakes every five seconds.
#include "reminders/wake_timer_win.h"

#include <cstdlib>

#include "calendar/date_value.h"
#include "calendar/time_units.h"

namespace tockle {
namespace {

// Woken a little after the due moment, so that the tick finds its second begun.
constexpr int64_t kWakeMarginMs = 20;
// The countdown's end moves by a few milliseconds against the local clock from one
// tick to the next; closer than this, the timer as set will do.
constexpr int64_t kRearmToleranceMs = 250;

// The local moment in UTC as the rules of the time zone for that date have it.
std::optional<LARGE_INTEGER> UtcDueTime(int64_t localMs) {
  const int64_t days = FloorDiv(localMs, kMillisecondsPerDay);
  const int64_t msOfDay = localMs - days * kMillisecondsPerDay;
  const CivilDate date = YmdFromDate(static_cast<DateValue>(days));
  SYSTEMTIME local{};
  local.wYear = static_cast<WORD>(date.year);
  local.wMonth = static_cast<WORD>(date.month);
  local.wDay = static_cast<WORD>(date.day);
  local.wHour = static_cast<WORD>(msOfDay / (kSecondsPerHour * kMillisecondsPerSecond));
  local.wMinute = static_cast<WORD>(msOfDay / kMillisecondsPerMinute % kMinutesPerHour);
  local.wSecond = static_cast<WORD>(msOfDay / kMillisecondsPerSecond % kSecondsPerMinute);
  local.wMilliseconds = static_cast<WORD>(msOfDay % kMillisecondsPerSecond);
  SYSTEMTIME utc;
  FILETIME file;
  if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) || !SystemTimeToFileTime(&utc, &file))
    return std::nullopt;
  LARGE_INTEGER due;
  due.LowPart = file.dwLowDateTime;
  due.HighPart = static_cast<LONG>(file.dwHighDateTime);
  return due;
}

}  // namespace

void FollowWakePlan(const WakePlan& plan, WakeTimer& timer) {
  if (plan.dueLocalMs) {
    timer.Arm(*plan.dueLocalMs + kWakeMarginMs, plan.resume);
  } else {
    timer.Disarm();
  }
}

WaitableWakeTimer::WaitableWakeTimer(HWND window, UINT message)
    : window_(window),
      message_(message),
      timer_(CreateWaitableTimerW(nullptr, FALSE, nullptr)),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  if (timer_ && stop_) waiter_ = std::thread([this] { WaitForSignals(); });
}

WaitableWakeTimer::~WaitableWakeTimer() {
  if (!waiter_.joinable()) return;
  SetEvent(stop_.Get());
  waiter_.join();
}

// The stop comes first, so that it wins over a timer firing at the same moment.
void WaitableWakeTimer::WaitForSignals() const {
  const HANDLE handles[] = {stop_.Get(), timer_.Get()};
  while (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1)
    PostMessageW(window_, message_, 0, 0);
}

void WaitableWakeTimer::Arm(int64_t dueLocalMs, bool resume) {
  if (!Usable()) return;
  if (armed_ && armed_->resume == resume && std::llabs(armed_->dueLocalMs - dueLocalMs) < kRearmToleranceMs)
    return;
  const std::optional<LARGE_INTEGER> due = UtcDueTime(dueLocalMs);
  if (!due) return;
  // Where the computer cannot wake, Windows sets the timer all the same and says so only
  // through the last error: the program then wakes when the computer does.
  if (SetWaitableTimer(timer_.Get(), &*due, 0, nullptr, nullptr, resume ? TRUE : FALSE))
    armed_ = Armed{dueLocalMs, resume};
}

void WaitableWakeTimer::Disarm() {
  if (!armed_) return;
  CancelWaitableTimer(timer_.Get());
  armed_.reset();
}

}  // namespace tockle
