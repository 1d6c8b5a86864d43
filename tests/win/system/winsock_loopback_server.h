// A small HTTP server on 127.0.0.1 for the Windows fetch tests: it answers every
// connection the same way, on a thread of its own, until the test ends.
#pragma once

#include <winsock2.h>

#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../../unit/system/loopback_reply_script.h"

namespace tockle::test {

class WinsockLoopbackServer : public ServerRecord {
 public:
  // Binding to port 0 lets the system choose a free port, which getsockname then reads back into
  // port_.
  WinsockLoopbackServer(ServerManner manner, std::string reply = {})
      : ServerRecord(manner, std::move(reply)) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof(address);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener_, 8);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, after the listener is ready and port_ is known, because Serve reads both.
    thread_ = std::thread([this] { Serve(); });
  }

  // Setting the flag ends Serve within one 20 ms poll, so the join returns promptly; held
  // connections are closed only after that.
  ~WinsockLoopbackServer() {
    stopping_ = true;
    thread_.join();
    closesocket(listener_);
    for (SOCKET connection : held_) closesocket(connection);
    WSACleanup();
  }

  // A port nobody listens on: bound for a moment, then closed.
  static uint16_t ClosedPort() {
    // The temporary server is destroyed on return, closing its listener, so nothing is listening
    // on the port it gives back.
    WinsockLoopbackServer borrowed(ServerManner::kClosesAtOnce);
    return borrowed.Port();
  }

 private:
  static constexpr long kPollMicroseconds = 20000;

  // A select with a 20 ms limit; Winsock ignores its first argument, so passing 0 is accepted.
  static bool Readable(SOCKET socket) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket, &readable);
    timeval slice{0, kPollMicroseconds};
    return select(0, &readable, nullptr, nullptr, &slice) > 0;
  }

  // Serves one connection at a time, checking the stop flag between polls, so a stop request is
  // seen even while nothing is connecting.
  void Serve() {
    while (!stopping_) {
      if (!Readable(listener_)) continue;
      const SOCKET connection = accept(listener_, nullptr, nullptr);
      if (connection == INVALID_SOCKET) continue;
      ++connections_;
      Answer(connection);
    }
  }

  // Closing with the request unread would reset the connection and lose the reply.
  void ReadRequest(SOCKET connection) {
    std::string request;
    char chunk[512];
    while (!RequestComplete(request) && !stopping_) {
      if (!Readable(connection)) continue;
      const int received = recv(connection, chunk, sizeof(chunk), 0);
      if (received <= 0) break;
      request.append(chunk, static_cast<size_t>(received));
    }
    RememberRequest(std::move(request));
  }

  void Answer(SOCKET connection) {
    const BOOL on = TRUE;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof(on));
    // A server that closes at once sends its reply without waiting for the request.
    if (manner_ != ServerManner::kClosesAtOnce) ReadRequest(connection);
    const AfterReply after = PlayReply(manner_, reply_, [connection](const char* bytes, size_t count) {
      send(connection, bytes, static_cast<int>(count), 0);
    });
    // A held connection stays open, unanswered, until the destructor closes it.
    if (after == AfterReply::kHold) {
      held_.push_back(connection);
      return;
    }
    // Shutting down the sending side first ends the stream cleanly before the socket is closed.
    shutdown(connection, SD_SEND);
    closesocket(connection);
  }

  SOCKET listener_ = INVALID_SOCKET;
  std::vector<SOCKET> held_;
  std::thread thread_;
};

}  // namespace tockle::test
