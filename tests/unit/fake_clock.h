// The one clock the tests and benchmarks share: a local date and time that can be
// set, run on with the millisecond counters, or jumped alone as a clock change does.
#pragma once

#include <cstdint>

#include "calendar/date_value.h"
#include "calendar/time_units.h"
#include "core/clock.h"

namespace tockle::test {

class FakeClock final : public Clock {
 public:
  // The weekday follows the date; the one in `start` is ignored.
  explicit FakeClock(const LocalTime& start = {2024, 6, 3, 9, 0, 0, 0, 1}, uint32_t counter = 5000)
      : milliseconds(counter) {
    Set(start);
  }

  // timeGetTime and GetTickCount alike; tests may set it directly.
  uint32_t milliseconds;

  LocalTime Now() const override {
    const int64_t days = FloorDiv(localMs_, kMillisecondsPerDay);
    const int64_t msOfDay = localMs_ - days * kMillisecondsPerDay;
    const CivilDate date = YmdFromDate(static_cast<DateValue>(days));
    return {date.year,
            date.month,
            date.day,
            static_cast<int>(msOfDay / (kSecondsPerHour * kMillisecondsPerSecond)),
            static_cast<int>(msOfDay / kMillisecondsPerMinute % kMinutesPerHour),
            static_cast<int>(msOfDay / kMillisecondsPerSecond % kSecondsPerMinute),
            static_cast<int>(msOfDay % kMillisecondsPerSecond),
            Weekday(static_cast<DateValue>(days))};
  }
  uint32_t Milliseconds() const override { return milliseconds; }
  uint32_t Ticks() const override { return milliseconds; }

  // The local clock only, as a clock change does; the counters keep running as they were.
  void Set(const LocalTime& at) {
    Set(at.year, at.month, at.day, at.hour, at.minute, at.second, at.millisecond);
  }
  void Set(int year, int month, int day, int hour, int minute, int second, int millisecond = 0) {
    const auto days = static_cast<int64_t>(DateFromYmd(year, month, day));
    localMs_ = days * kMillisecondsPerDay +
               (hour * kSecondsPerHour + minute * kSecondsPerMinute + second) * kMillisecondsPerSecond +
               millisecond;
  }
  // Another time of day on the same date.
  void SetTime(int hour, int minute, int second, int millisecond = 0) {
    const LocalTime now = Now();
    Set(now.year, now.month, now.day, hour, minute, second, millisecond);
  }
  // Time passing: the local clock and the counters run on together.
  void Advance(int64_t ms) {
    localMs_ += ms;
    milliseconds += static_cast<uint32_t>(ms);
  }
  // The local clock set forward (positive) or back (negative); the counters do not move.
  void Jump(int64_t ms) { localMs_ += ms; }

 private:
  int64_t localMs_ = 0;  // since 1899-12-30 00:00, the day numbers' origin
};

}  // namespace tockle::test
