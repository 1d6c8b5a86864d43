// The socket connector on Windows: Winsock with non-blocking sockets, so connect, send
// and receive all have time-outs and notice a stop request.
#include <winsock2.h>
// ws2tcpip.h builds on winsock2.h.
#include <ws2tcpip.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "system/abandonable_call.h"
#include "system/socket_connector.h"

namespace tockle {

namespace {

using Milliseconds = std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

// Asks for Winsock 2.2.
constexpr WORD kWinsockVersion = MAKEWORD(2, 2);

// Owns one socket and closes it when destroyed. INVALID_SOCKET, which a failed socket() gives, is
// not closed. It cannot be copied, so no socket is closed twice.
class UniqueSocket {
 public:
  explicit UniqueSocket(SOCKET socket) : socket_(socket) {}
  UniqueSocket(const UniqueSocket&) = delete;
  UniqueSocket& operator=(const UniqueSocket&) = delete;
  ~UniqueSocket() {
    if (socket_ != INVALID_SOCKET) closesocket(socket_);
  }
  SOCKET Get() const { return socket_; }

 private:
  SOCKET socket_;
};

struct AddressListDeleter {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListDeleter>;

// kConnect waits for writability like kWrite, but also watches the exception set.
enum class Readiness { kRead, kWrite, kConnect };

// True once the socket is ready; false on a time-out, an error, a failed connect or a stop.
bool WaitReady(SOCKET socket, Readiness readiness, Milliseconds timeout, const Waiter& stop) {
  // One deadline covers the whole wait. Each select lasts at most kStopPollInterval, so the stop
  // request is looked at between slices.
  const SteadyClock::time_point deadline = SteadyClock::now() + timeout;
  while (!stop.StopRequested()) {
    // Rounded up, so a remainder under a millisecond still gets one select.
    const auto left = std::chrono::ceil<Milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) return false;
    const long sliceMs = static_cast<long>(std::min(left, kStopPollInterval).count());
    // Split into seconds and microseconds: 1500 ms gives {1, 500000}.
    timeval slice{sliceMs / 1000, (sliceMs % 1000) * 1000};
    // The sets are rebuilt on each pass because select overwrites them with its result.
    fd_set ready;
    fd_set failed;
    FD_ZERO(&ready);
    FD_ZERO(&failed);
    FD_SET(socket, &ready);
    // A failed connect shows in the exception set, not as writable.
    if (readiness == Readiness::kConnect) FD_SET(socket, &failed);
    // Winsock ignores the first argument of select, so 0 is passed. A read wait watches only the
    // read set; write and connect waits use the write set.
    const int count = readiness == Readiness::kRead ? select(0, &ready, nullptr, nullptr, &slice)
                                                    : select(0, nullptr, &ready, &failed, &slice);
    if (count == SOCKET_ERROR) return false;
    // A count above zero means the socket turned up in one of the sets, and being in the exception
    // set means the connect failed. A zero count starts the next slice.
    if (count > 0) return !FD_ISSET(socket, &failed);
  }
  return false;
}

class WinsockConnection : public TcpConnection {
 public:
  // stop is kept by reference, so the Waiter must outlive the connection.
  WinsockConnection(SOCKET socket, Milliseconds sendTimeout, const Waiter& stop)
      : socket_(socket), sendTimeout_(sendTimeout), stop_(stop) {}

  SOCKET Socket() const { return socket_.Get(); }

  bool SendAll(std::string_view bytes) override {
    while (!bytes.empty()) {
      if (!WaitReady(socket_.Get(), Readiness::kWrite, sendTimeout_, stop_)) return false;
      // Winsock takes sizes as int. A send may take only part of the bytes, and the loop sends the
      // rest.
      const int sent = send(socket_.Get(), bytes.data(), static_cast<int>(bytes.size()), 0);
      // The socket was not ready after all, so the loop waits again for writability.
      if (sent == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK) continue;
      // Zero bytes sent, or any other error, ends the send with a failure.
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  }

  std::optional<size_t> Receive(std::span<char> buffer, Milliseconds timeout) override {
    if (!WaitReady(socket_.Get(), Readiness::kRead, timeout, stop_)) return std::nullopt;
    const int received = recv(socket_.Get(), buffer.data(), static_cast<int>(buffer.size()), 0);
    // A result of 0 is returned as it stands and means the peer has closed the connection.
    if (received == SOCKET_ERROR) return std::nullopt;
    return static_cast<size_t>(received);
  }

 private:
  UniqueSocket socket_;
  Milliseconds sendTimeout_;
  const Waiter& stop_;
};

// Winsock, started and cleaned up once per owner (the library counts them).
class WinsockSession {
 public:
  // WSAStartup must succeed before any other Winsock call; started_ records whether a matching
  // WSACleanup is owed.
  WinsockSession() {
    WSADATA data;
    started_ = WSAStartup(kWinsockVersion, &data) == 0;
  }
  WinsockSession(const WinsockSession&) = delete;
  WinsockSession& operator=(const WinsockSession&) = delete;
  ~WinsockSession() {
    // Only a successful start is paired with a cleanup, which keeps the library's count right.
    if (started_) WSACleanup();
  }
  bool Started() const { return started_; }

 private:
  bool started_ = false;
};

// The first IPv4 address only: a host with a dead first address is skipped like a dead host.
// Runs on a helper thread that may outlive the connector, so it holds Winsock itself.
std::optional<sockaddr_in> ResolveIPv4(const std::string& host, uint16_t port) {
  const WinsockSession winsock;
  // No lookup can be made while Winsock is not started.
  if (!winsock.Started()) return std::nullopt;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  // Asks for IPv4 stream addresses. The port goes in as its decimal text, the form getaddrinfo
  // takes for a service.
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
  const AddressList addresses(found);
  sockaddr_in address{};
  // Copies the first address out before AddressList frees the list on return.
  std::memcpy(&address, addresses->ai_addr, sizeof(address));
  return address;
}

bool ConnectedWithin(SOCKET socket, const sockaddr* address, int length, Milliseconds timeout,
                     const Waiter& stop) {
  u_long nonBlocking = 1;
  // The socket is created blocking. Switching it here makes connect return at once and lets every
  // later send and receive wait through select.
  if (ioctlsocket(socket, FIONBIO, &nonBlocking) == SOCKET_ERROR) return false;
  if (connect(socket, address, length) == 0) return true;
  // WSAEWOULDBLOCK is how a non-blocking connect reports that it is still under way.
  if (WSAGetLastError() != WSAEWOULDBLOCK) return false;
  if (!WaitReady(socket, Readiness::kConnect, timeout, stop)) return false;
  int error = 0;
  int errorLength = sizeof(error);
  // A writable socket only means the attempt has ended. SO_ERROR holds the result, which is
  // nonzero for a refused connection.
  return getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &errorLength) == 0 &&
         error == 0;
}

class WinsockConnector : public TcpConnector {
 public:
  std::unique_ptr<TcpConnection> Connect(const TimeServer& server, Milliseconds timeout,
                                         const Waiter& stop) override {
    // A connector whose Winsock start failed makes no connections at all.
    if (!winsock_.Started() || server.host.empty()) return nullptr;
    // The lambda captures server by value, so the helper call holds its own host text. The same
    // timeout bounds the lookup, the connect and each send wait in turn.
    const std::optional<sockaddr_in> address =
        CallWithin<sockaddr_in>([server] { return ResolveIPv4(server.host, server.port); }, timeout, stop);
    if (!address) return nullptr;
    // The connection owns the socket before it is checked, so each early return below closes it.
    auto connection =
        std::make_unique<WinsockConnection>(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP), timeout, stop);
    if (connection->Socket() == INVALID_SOCKET ||
        !ConnectedWithin(connection->Socket(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address),
                         timeout, stop)) {
      return nullptr;
    }
    return connection;
  }

 private:
  // Keeps Winsock started for as long as the connector lives.
  const WinsockSession winsock_;
};

}  // namespace

std::unique_ptr<TcpConnector> MakeSocketConnector() { return std::make_unique<WinsockConnector>(); }

}  // namespace tockle
