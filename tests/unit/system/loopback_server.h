// A small HTTP server on 127.0.0.1 for the fetch tests: it answers every connection the
// same way, on a thread of its own, until the test ends.
#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "loopback_reply_script.h"

namespace tockle::test {

class LoopbackServer : public ServerRecord {
 public:
  LoopbackServer(ServerManner manner, std::string reply = {}) : ServerRecord(manner, std::move(reply)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener_, 8);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

  ~LoopbackServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
    for (int connection : held_) close(connection);
  }

  // A port nobody listens on: bound for a moment, then closed.
  static uint16_t ClosedPort() {
    LoopbackServer borrowed(ServerManner::kClosesAtOnce);
    return borrowed.Port();
  }

 private:
  static constexpr int kPollMs = 20;

  void Serve() {
    while (!stopping_) {
      pollfd watched{listener_, POLLIN, 0};
      if (poll(&watched, 1, kPollMs) <= 0) continue;
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      ++connections_;
      Answer(connection);
    }
  }

  // Closing with the request unread would reset the connection and lose the reply.
  void ReadRequest(int connection) {
    std::string request;
    char chunk[512];
    while (!RequestComplete(request) && !stopping_) {
      pollfd watched{connection, POLLIN, 0};
      if (poll(&watched, 1, kPollMs) <= 0) continue;
      const ssize_t received = recv(connection, chunk, sizeof(chunk), 0);
      if (received <= 0) break;
      request.append(chunk, static_cast<size_t>(received));
    }
    RememberRequest(std::move(request));
  }

  void Answer(int connection) {
    const int on = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    if (manner_ != ServerManner::kClosesAtOnce) ReadRequest(connection);
    const AfterReply after = PlayReply(manner_, reply_, [connection](const char* bytes, size_t count) {
      send(connection, bytes, count, MSG_NOSIGNAL);
    });
    if (after == AfterReply::kHold) {
      held_.push_back(connection);
      return;
    }
    close(connection);
  }

  int listener_ = -1;
  std::vector<int> held_;
  std::thread thread_;
};

}  // namespace tockle::test
