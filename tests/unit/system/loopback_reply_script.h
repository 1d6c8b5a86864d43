// What the test HTTP servers share apart from the socket calls: how they answer a
// connection and what they keep of it for the test; the POSIX and the Winsock server both
// build on it.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace tockle::test {

enum class ServerManner { kWholeReply, kByteByByte, kSilent, kClosesAtOnce };

enum class AfterReply { kClose, kHold };

// The end of a request; a server that stops reading there has read the whole request.
constexpr std::string_view kRequestEnd = "\r\n\r\n";

inline bool RequestComplete(const std::string& request) {
  return request.find(kRequestEnd) != std::string::npos;
}

// A silent server keeps the connection open without a word; every other closes it.
template <class SendBytes>
AfterReply PlayReply(ServerManner manner, const std::string& reply, SendBytes send) {
  switch (manner) {
    case ServerManner::kWholeReply:
      send(reply.data(), reply.size());
      break;
    case ServerManner::kByteByByte:
      for (const char& byte : reply) send(&byte, 1);
      break;
    case ServerManner::kSilent:
      return AfterReply::kHold;
    case ServerManner::kClosesAtOnce:
      break;
  }
  return AfterReply::kClose;
}

// The manner and reply a server was given, and what it saw of its connections.
class ServerRecord {
 public:
  uint16_t Port() const { return port_; }
  int Connections() const { return connections_; }
  std::string LastRequest() const {
    const std::lock_guard lock(mutex_);
    return lastRequest_;
  }

 protected:
  ServerRecord(ServerManner manner, std::string reply) : manner_(manner), reply_(std::move(reply)) {}

  void RememberRequest(std::string request) {
    const std::lock_guard lock(mutex_);
    lastRequest_ = std::move(request);
  }

  const ServerManner manner_;
  const std::string reply_;
  uint16_t port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> connections_ = 0;

 private:
  mutable std::mutex mutex_;
  std::string lastRequest_;
};

}  // namespace tockle::test
