// The socket connector on POSIX systems, so the fetch can be tried natively against a
// server on the loopback address.
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "system/abandonable_call.h"
#include "system/socket_connector.h"

namespace tockle {

namespace {

using Milliseconds = std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

// Owns one descriptor and closes it when destroyed. A negative value, which a failed socket()
// gives, is not closed. Copying is forbidden, so no descriptor is closed twice.
class UniqueFd {
 public:
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() {
    if (fd_ >= 0) close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Lets a unique_ptr hand the getaddrinfo list back to freeaddrinfo.
struct AddressListDeleter {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListDeleter>;

// True once the socket is ready for the events; false on a time-out, an error or a stop.
bool WaitReady(int fd, short events, Milliseconds timeout, const Waiter& stop) {
  // One deadline covers the whole wait, so slices cut short by EINTR or a stop check do not make
  // it longer.
  const SteadyClock::time_point deadline = SteadyClock::now() + timeout;
  while (!stop.StopRequested()) {
    // Rounded up, so a remainder under one millisecond still polls once rather than counting as
    // expired.
    const auto left = std::chrono::ceil<Milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) return false;
    pollfd watched{fd, events, 0};
    // Each poll lasts at most kStopPollInterval, so a stop is noticed within one slice. poll also
    // reports errors and hang-ups as ready, and the send or recv that follows then fails.
    const int ready = poll(&watched, 1, static_cast<int>(std::min(left, kStopPollInterval).count()));
    if (ready > 0) return true;
    // An interrupted poll is retried against the same deadline, and a zero result just starts the
    // next slice.
    if (ready < 0 && errno != EINTR) return false;
  }
  return false;
}

class PosixConnection : public TcpConnection {
 public:
  // stop is kept by reference, so the Waiter must outlive the connection.
  PosixConnection(int fd, Milliseconds sendTimeout, const Waiter& stop)
      : socket_(fd), sendTimeout_(sendTimeout), stop_(stop) {}

  int Descriptor() const { return socket_.Get(); }

  bool SendAll(std::string_view bytes) override {
    while (!bytes.empty()) {
      if (!WaitReady(socket_.Get(), POLLOUT, sendTimeout_, stop_)) return false;
      // A send may take only part of the bytes, and the loop sends the rest. MSG_NOSIGNAL makes a
      // closed peer give an error instead of raising SIGPIPE.
      const ssize_t sent = send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      // Zero bytes sent counts as a failure, so the loop cannot spin without progress.
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  }

  std::optional<size_t> Receive(std::span<char> buffer, Milliseconds timeout) override {
    if (!WaitReady(socket_.Get(), POLLIN, timeout, stop_)) return std::nullopt;
    const ssize_t received = recv(socket_.Get(), buffer.data(), buffer.size(), 0);
    // A result of 0 is returned as it stands and means the peer has closed the connection.
    if (received < 0) return std::nullopt;
    return static_cast<size_t>(received);
  }

 private:
  UniqueFd socket_;
  Milliseconds sendTimeout_;
  const Waiter& stop_;
};

// The first IPv4 address only: a host with a dead first address is skipped like a dead host.
std::optional<sockaddr_in> ResolveIPv4(const std::string& host, uint16_t port) {
  addrinfo hints{};
  // AF_INET limits the answers to IPv4, which sockaddr_in can hold.
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  // The port is handed over as its decimal text, the form getaddrinfo takes for a service.
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
  const AddressList addresses(found);
  sockaddr_in address{};
  // Copies the address out before AddressList frees the list on return.
  std::memcpy(&address, addresses->ai_addr, sizeof(address));
  return address;
}

bool ConnectedWithin(int fd, const sockaddr* address, socklen_t length, Milliseconds timeout,
                     const Waiter& stop) {
  // A non-blocking connect usually fails with EINPROGRESS, but on the loopback address it can
  // finish at once.
  if (connect(fd, address, length) == 0) return true;
  if (errno != EINPROGRESS) return false;
  if (!WaitReady(fd, POLLOUT, timeout, stop)) return false;
  int error = 0;
  socklen_t errorLength = sizeof(error);
  // A writable socket only means the attempt has ended. SO_ERROR tells whether it succeeded; a
  // refused connection, for example, leaves a nonzero error.
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &errorLength) == 0 && error == 0;
}

class PosixConnector : public TcpConnector {
 public:
  std::unique_ptr<TcpConnection> Connect(const TimeServer& server, Milliseconds timeout,
                                         const Waiter& stop) override {
    if (server.host.empty()) return nullptr;
    // The lambda captures server by value, so it refers to nothing of the caller's. The same
    // timeout bounds the lookup, the connect and each send wait, one after the other.
    const std::optional<sockaddr_in> address =
        CallWithin<sockaddr_in>([server] { return ResolveIPv4(server.host, server.port); }, timeout, stop);
    if (!address) return nullptr;
    // The connection owns the descriptor before it is checked, so each early return below closes
    // it.
    auto connection = std::make_unique<PosixConnection>(
        socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP), timeout, stop);
    const int fd = connection->Descriptor();
    if (fd < 0 ||
        !ConnectedWithin(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address), timeout, stop)) {
      return nullptr;
    }
    // Handed back connected and still non-blocking, so SendAll and Receive never block outside
    // their waits.
    return connection;
  }
};

}  // namespace

std::unique_ptr<TcpConnector> MakeSocketConnector() { return std::make_unique<PosixConnector>(); }

}  // namespace tockle
