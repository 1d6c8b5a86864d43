// The fetch through real sockets against servers on 127.0.0.1, and the check's thread:
// time-outs move on to the next server, and quitting ends the thread promptly.
#include <gtest/gtest.h>

#include "fetch_cases.h"
#include "loopback_server.h"
#include "system/http_reply.h"
#include "system/socket_connector.h"
#include "system/stop_signal.h"
#include "system/time_check.h"
#include "system/time_check_thread.h"
#include "time_check_fakes.h"
#include "time_check_thread_fixture.h"
#include "utc_time_printer.h"
#include "wait_until.h"

namespace tockle {
namespace {

using std::chrono::milliseconds;
using test::kLoopback;
using test::kUndatedReply;
using test::LoopbackServer;
using test::ServerManner;

// The same instant the tests below pass as {2026, 12, 7, 1, 23, 45} and as 1796606625 seconds.
constexpr std::string_view kServerDate = "Mon, 07 Dec 2026 01:23:45 GMT";
const std::string kDatedReply = test::DatedReply(kServerDate);
// Far shorter than the default timings, so runs that must sit out a silent server on real sockets
// still end quickly.
const TimeCheckTimings kShortTimings{milliseconds(1), milliseconds(1), milliseconds(2000), milliseconds(300)};
// Long enough that only a stop request can end a wait while the test runs.
const TimeCheckTimings kLongTimings{milliseconds(60000), milliseconds(60000), milliseconds(60000),
                                    milliseconds(60000)};

// The same five-case table the Winsock test runs, here against the POSIX server.
TEST(SocketFetchTest, ReadsTheHeaderBlockHoweverTheServerSendsIt) {
  test::ExpectFetchReadsTheHeaderBlock<LoopbackServer>(kServerDate, kShortTimings);
}

// ClosedPort releases its port before the fetch, so the connect is refused; with an empty host no
// connection can be made either, and both give an empty string rather than an error.
TEST(SocketFetchTest, ClosedPortAndEmptyHostGiveNothing) {
  const std::unique_ptr<TcpConnector> connector = MakeSocketConnector();
  StopSignal stop;
  EXPECT_EQ(FetchReplyHeaders({kLoopback, LoopbackServer::ClosedPort()}, kShortTimings, *connector, stop),
            "");
  EXPECT_EQ(FetchReplyHeaders({"", 80}, kShortTimings, *connector, stop), "");
}

// The closed port, the silent server and the undated reply each give no time, so the check moves
// on until the two dated servers agree.
TEST(SocketFetchTest, DeadServersAreSkippedUntilOneGivesARealTime) {
  LoopbackServer silent(ServerManner::kSilent);
  LoopbackServer undated(ServerManner::kWholeReply, kUndatedReply);
  LoopbackServer dated(ServerManner::kByteByByte, kDatedReply);
  LoopbackServer alsoDated(ServerManner::kWholeReply, kDatedReply);
  const TimeCheckPlan plan{{{kLoopback, LoopbackServer::ClosedPort()},
                            {kLoopback, silent.Port()},
                            {kLoopback, undated.Port()},
                            {kLoopback, dated.Port()},
                            {kLoopback, alsoDated.Port()}},
                           kShortTimings};
  test::CountingConnectivity connectivity(0);
  const std::unique_ptr<TcpConnector> connector = MakeSocketConnector();
  test::FakeComputerClock setter;
  StopSignal waiter;
  EXPECT_EQ(RunTimeCheck(plan, {connectivity, *connector, setter, waiter}).outcome,
            TimeCheckOutcome::kClockSet);
  // One connection each: every dead server is tried once and not asked again.
  EXPECT_EQ(silent.Connections(), 1);
  EXPECT_EQ(undated.Connections(), 1);
  // One setting only, at the time both dated servers sent.
  EXPECT_EQ(setter.Times(), (std::vector<UtcTime>{{2026, 12, 7, 1, 23, 45}}));
}

using TimeCheckThreadTest = test::TimeCheckThreadFixture;

TEST_F(TimeCheckThreadTest, DeadServersAreSkippedUntilOneGivesARealTime) {
  ExpectDeadServersSkippedUntilOneGivesARealTime<LoopbackServer>(kServerDate, {2026, 12, 7, 1, 23, 45},
                                                                 kShortTimings);
}

TEST_F(TimeCheckThreadTest, ARefusedClockIsReportedOnceWithHowFarItIsOff) {
  ExpectARefusedClockReportedOnce<LoopbackServer>(kServerDate, 1796606625, kShortTimings);
}

TEST_F(TimeCheckThreadTest, OfflineKeepsAskingAndNeverSetsTheClock) {
  ExpectOfflineKeepsAskingAndNeverSetsTheClock<LoopbackServer>(kServerDate, kShortTimings);
}

// No server is needed: the stop must end the first wait, which under kLongTimings would last a
// minute.
TEST_F(TimeCheckThreadTest, QuittingDuringTheFirstWaitEndsPromptly) {
  ExpectQuittingDuringTheFirstWaitEndsPromptly(kLongTimings);
}

// The silent server holds the connection, and with minute-long time-outs only the stop can end the
// fetch.
TEST_F(TimeCheckThreadTest, QuittingWhileASilentServerHoldsTheConnectionEndsPromptly) {
  ExpectQuittingWhileASilentServerHoldsTheConnectionEndsPromptly<LoopbackServer>(kLongTimings);
}

}  // namespace
}  // namespace tockle
