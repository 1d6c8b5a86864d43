// Windows' halves of the clock check: the connectivity test, the computer's clock, the
// check as the main form starts it, and the notice when the clock could not be set.
#include "system/time_check_win.h"

#include <wininet.h>

#include <system_error>

#include "core/win_handles_win.h"
#include "forms/wide_text_win.h"
#include "system/socket_connector.h"

namespace tockle {

namespace {

constexpr int64_t kFileTimeTicksPerMs = 10000;
constexpr int64_t kFileTimeAtUnixEpoch = 116444736000000000LL;
constexpr wchar_t kNoticeCaption[] = L"Tockle";
constexpr DWORD kBalloonWarningIcon = NIIF_WARNING;

// SetSystemTime needs the privilege enabled on the token, not only granted.
bool EnableSystemTimePrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
  const UniqueKernelHandle owned(token);
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (!LookupPrivilegeValueW(nullptr, SE_SYSTEMTIME_NAME, &privileges.Privileges[0].Luid)) return false;
  if (!AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr)) return false;
  // Succeeds without the privilege too, saying so only here.
  return GetLastError() == ERROR_SUCCESS;
}

}  // namespace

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

int64_t SystemComputerClock::UtcMilliseconds() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const int64_t ticks = (static_cast<int64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  return (ticks - kFileTimeAtUnixEpoch) / kFileTimeTicksPerMs;
}

int64_t SystemComputerClock::SteadyMilliseconds() { return static_cast<int64_t>(GetTickCount64()); }

bool SystemComputerClock::SetUtc(const UtcTime& time) {
  if (!EnableSystemTimePrivilege()) return false;
  // The header has whole seconds; the milliseconds stay as the clock had them.
  SYSTEMTIME now;
  GetSystemTime(&now);
  const SYSTEMTIME corrected = SystemTimeFromUtc(time, now.wMilliseconds);
  return SetSystemTime(&corrected) != FALSE;
}

OnlineTimeCheck::OnlineTimeCheck(HWND window)
    : connector_(MakeSocketConnector()),
      thread_({DefaultTimeServers(), TimeCheckTimings{}}, connectivity_, *connector_, clock_,
              [window](const TimeCheckResult& result) {
                if (result.outcome != TimeCheckOutcome::kClockRefused) return;
                PostMessageW(window, kClockNotSet, 0, static_cast<LPARAM>(result.offsetSeconds));
              }) {}

std::unique_ptr<OnlineTimeCheck> StartOnlineTimeCheck(HWND window) {
  try {
    return std::make_unique<OnlineTimeCheck>(window);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void ReportClockNotSet(HWND window, TrayIcon& tray, bool trayIconOn, int64_t offsetSeconds) {
  const std::wstring text = Wide(ClockNotSetText(offsetSeconds));
  if (trayIconOn) {
    tray.Balloon(text, kNoticeCaption, kBalloonWarningIcon);
    return;
  }
  MessageBoxW(window, text.c_str(), kNoticeCaption, MB_OK | MB_ICONWARNING);
}

}  // namespace tockle
