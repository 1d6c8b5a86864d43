// Windows' halves of the clock check: the connectivity test, the clock setter, and the
// check as the main form starts it.
#include "system/time_check_win.h"

#include <wininet.h>

#include <system_error>

#include "system/socket_connector.h"

namespace tockle {

bool InternetConnectivity::Online() {
  DWORD flags = 0;
  return InternetGetConnectedState(&flags, 0) != FALSE;
}

SYSTEMTIME SystemTimeFromUtc(const UtcTime& time, WORD milliseconds) {
  SYSTEMTIME system{};
  system.wYear = static_cast<WORD>(time.year);
  system.wMonth = static_cast<WORD>(time.month);
  system.wDay = static_cast<WORD>(time.day);
  system.wHour = static_cast<WORD>(time.hour);
  system.wMinute = static_cast<WORD>(time.minute);
  system.wSecond = static_cast<WORD>(time.second);
  system.wMilliseconds = milliseconds;
  return system;
}

void SystemClockSetter::SetUtc(const UtcTime& time) {
  // The header has whole seconds; the milliseconds stay as the clock had them.
  SYSTEMTIME now;
  GetSystemTime(&now);
  const SYSTEMTIME corrected = SystemTimeFromUtc(time, now.wMilliseconds);
  // Refused without the right to change the time; nothing is reported either way.
  SetSystemTime(&corrected);
}

OnlineTimeCheck::OnlineTimeCheck()
    : connector_(MakeSocketConnector()),
      thread_({DefaultTimeServers(), TimeCheckTimings{}}, connectivity_, *connector_, clockSetter_) {}

std::unique_ptr<OnlineTimeCheck> StartOnlineTimeCheck() {
  try {
    return std::make_unique<OnlineTimeCheck>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace tockle
