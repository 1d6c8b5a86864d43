// The online clock check with Windows behind its seams: InternetGetConnectedState,
// Winsock and SetSystemTime, run on its own thread for as long as this object lives.
#pragma once

#include <windows.h>

#include <memory>

#include "system/time_check_thread.h"

namespace tockle {

class InternetConnectivity : public ConnectivityProbe {
 public:
  bool Online() override;
};

// The time zone is the system's own: the clock is set in UTC.
SYSTEMTIME SystemTimeFromUtc(const UtcTime& time, WORD milliseconds);

class SystemClockSetter : public ClockSetter {
 public:
  void SetUtc(const UtcTime& time) override;
};

class OnlineTimeCheck {
 public:
  OnlineTimeCheck();

 private:
  InternetConnectivity connectivity_;
  std::unique_ptr<TcpConnector> connector_;
  SystemClockSetter clockSetter_;
  // Last: stopped and joined before the seams it uses go.
  TimeCheckThread thread_;
};

// Nothing when no thread could be started; the check is then simply not done.
std::unique_ptr<OnlineTimeCheck> StartOnlineTimeCheck();

}  // namespace tockle
