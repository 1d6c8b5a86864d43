// What the online clock check needs from the system, as small interfaces: the
// connectivity test, TCP connections, the waiting, and the computer's clock.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "system/http_date.h"

namespace tockle {

struct TimeServer {
  std::string host;
  uint16_t port = 80;
};

// Waits on what a stop request cannot wake (a socket, a name lookup) go in slices this long,
// looking at the request between them: how long quitting may wait for the check's thread.
constexpr std::chrono::milliseconds kStopPollInterval{50};

// Every wait of the check ends early once the program asks it to stop.
class Waiter {
 public:
  virtual ~Waiter() = default;
  // False when the wait ended because stopping was asked for.
  virtual bool Wait(std::chrono::milliseconds duration) = 0;
  virtual bool StopRequested() const = 0;
};

class ConnectivityProbe {
 public:
  virtual ~ConnectivityProbe() = default;
  virtual bool Online() = 0;
};

// One open connection; closed when destroyed.
class TcpConnection {
 public:
  virtual ~TcpConnection() = default;
  virtual bool SendAll(std::string_view bytes) = 0;
  // The number of bytes received, 0 once the server has closed; nothing on an error,
  // when the time-out passes first, or when stopping is asked for.
  virtual std::optional<size_t> Receive(std::span<char> buffer, std::chrono::milliseconds timeout) = 0;
};

class TcpConnector {
 public:
  virtual ~TcpConnector() = default;
  // Nothing when the host cannot be resolved or reached within the time-out, or when
  // stopping is asked for meanwhile. The connection watches the same stop.
  virtual std::unique_ptr<TcpConnection> Connect(const TimeServer& server, std::chrono::milliseconds timeout,
                                                 const Waiter& stop) = 0;
};

// The computer's clock as the check sees it: read and set in UTC, and a steady count that
// no setting moves, to time the servers' answers against each other.
class ComputerClock {
 public:
  virtual ~ComputerClock() = default;
  // Milliseconds since 1970-01-01 00:00 UTC by the computer's clock.
  virtual int64_t UtcMilliseconds() = 0;
  virtual int64_t SteadyMilliseconds() = 0;
  // False when the system refuses, for want of the right to change the time.
  [[nodiscard]] virtual bool SetUtc(const UtcTime& time) = 0;
};

}  // namespace tockle
