// The online clock check with Windows behind its seams: InternetGetConnectedState,
// Winsock and SetSystemTime, run on its own thread for as long as this object lives.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "system/time_check_thread.h"
#include "system/tray_icon_win.h"

namespace tockle {

// Posted to the main window when the clock is off and Windows would not set it; the
// offset in seconds (servers minus computer) is in lParam.
inline constexpr UINT kClockNotSet = WM_APP + 11;

class InternetConnectivity : public ConnectivityProbe {
 public:
  bool Online() override;
};

// The time zone is the system's own: the clock is set in UTC.
SYSTEMTIME SystemTimeFromUtc(const UtcTime& time, WORD milliseconds);

class SystemComputerClock : public ComputerClock {
 public:
  int64_t UtcMilliseconds() override;
  int64_t SteadyMilliseconds() override;
  // Asks for the right to change the time first; a standard user (and Wine) is refused.
  bool SetUtc(const UtcTime& time) override;
};

class OnlineTimeCheck {
 public:
  explicit OnlineTimeCheck(HWND window);

 private:
  InternetConnectivity connectivity_;
  std::unique_ptr<TcpConnector> connector_;
  SystemComputerClock clock_;
  // Last: stopped and joined before the seams it uses go.
  TimeCheckThread thread_;
};

// Nothing when no thread could be started; the check is then simply not done.
std::unique_ptr<OnlineTimeCheck> StartOnlineTimeCheck(HWND window);

// Tells the user how far off the clock is: in a balloon on the tray icon when it is on,
// else in a message box.
void ReportClockNotSet(HWND window, TrayIcon& tray, bool trayIconOn, int64_t offsetSeconds);

}  // namespace tockle
