// Windows' clocks behind the Clock seam.
#include "core/system_clock_win.h"

#include <windows.h>
// mmsystem.h needs the types of windows.h.
#include <mmsystem.h>

namespace tockle {

LocalTime SystemClock::Now() const {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // SYSTEMTIME counts Sunday as 0; the program counts Monday 1 to Sunday 7.
  const int weekday = now.wDayOfWeek == 0 ? 7 : now.wDayOfWeek;
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, weekday};
}

uint32_t SystemClock::Milliseconds() const { return timeGetTime(); }

uint32_t SystemClock::Ticks() const { return GetTickCount(); }

}  // namespace tockle
