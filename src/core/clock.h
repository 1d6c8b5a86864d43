// Where the program learns the time: the local date and time of day and the
// two 32-bit millisecond counters. Tests pass a fake.
#pragma once

#include <cstdint>

namespace tockle {

struct LocalTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 1;  // Monday = 1 ... Sunday = 7
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
  // timeGetTime: wraps after 49.7 days, so differences are taken unsigned.
  virtual uint32_t Milliseconds() const = 0;
  // GetTickCount: same width and wrap.
  virtual uint32_t Ticks() const = 0;
};

}  // namespace tockle
