// How the test HTTP servers answer a connection, apart from the socket calls: the POSIX
// and the Winsock server both play the same script.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace tockle::test
