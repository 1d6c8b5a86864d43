// The fetch cases both socket connectors must pass, each against a real server on
// 127.0.0.1: the POSIX test and the Winsock test run the same table.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "loopback_reply_script.h"
#include "system/http_date.h"
#include "system/http_reply.h"
#include "system/socket_connector.h"
#include "system/stop_signal.h"
#include "system/time_check.h"

namespace tockle::test {

constexpr char kLoopback[] = "127.0.0.1";
inline const std::string kUndatedReply = "HTTP/1.1 200 OK\r\nServer: t\r\n\r\n<html>";

inline std::string DatedReply(std::string_view date) {
  return "HTTP/1.1 200 OK\r\nServer: t\r\nDate: " + std::string(date) + "\r\n\r\n<html>";
}

struct FetchCase {
  const char* name;
  ServerManner manner;
  std::string reply;
  std::optional<std::string_view> date;
};

// Whatever the manner of the server, the fetch reads the whole header block or gives
// nothing, and every server sees exactly one connection carrying the date request.
template <class Server>
void ExpectFetchReadsTheHeaderBlock(std::string_view date, const TimeCheckTimings& timings) {
  const std::string dated = DatedReply(date);
  const FetchCase cases[] = {
      {"whole reply", ServerManner::kWholeReply, dated, date},
      {"byte by byte", ServerManner::kByteByByte, dated, date},
      {"no Date header", ServerManner::kWholeReply, kUndatedReply, std::nullopt},
      {"silent", ServerManner::kSilent, "", std::nullopt},
      {"closes at once", ServerManner::kClosesAtOnce, "", std::nullopt},
  };
  const std::unique_ptr<TcpConnector> connector = MakeSocketConnector();
  StopSignal stop;
  for (const FetchCase& c : cases) {
    Server server(c.manner, c.reply);
    const std::string headers = FetchReplyHeaders({kLoopback, server.Port()}, timings, *connector, stop);
    EXPECT_EQ(DateHeaderValue(headers), c.date) << c.name;
    EXPECT_EQ(server.Connections(), 1) << c.name;
    if (c.manner != ServerManner::kClosesAtOnce) {
      EXPECT_EQ(server.LastRequest(), DateRequestText(kLoopback)) << c.name;
    }
  }
}

}  // namespace tockle::test
