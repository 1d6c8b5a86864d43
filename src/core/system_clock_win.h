// The Clock seam on Windows: local time, timeGetTime and GetTickCount.
#pragma once

#include "core/clock.h"

namespace tockle {

class SystemClock : public Clock {
 public:
  LocalTime Now() const override;
  uint32_t Milliseconds() const override;
  uint32_t Ticks() const override;
};

}  // namespace tockle
