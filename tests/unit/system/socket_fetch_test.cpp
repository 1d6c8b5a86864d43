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

constexpr std::string_view kServerDate = "Mon, 07 Dec 2026 01:23:45 GMT";
const std::string kDatedReply = test::DatedReply(kServerDate);
const TimeCheckTimings kShortTimings{milliseconds(1), milliseconds(1), milliseconds(2000), milliseconds(300)};
// Long enough that only a stop request can end a wait while the test runs.
const TimeCheckTimings kLongTimings{milliseconds(60000), milliseconds(60000), milliseconds(60000),
                                    milliseconds(60000)};

TEST(SocketFetchTest, ReadsTheHeaderBlockHoweverTheServerSendsIt) {
  test::ExpectFetchReadsTheHeaderBlock<LoopbackServer>(kServerDate, kShortTimings);
}

TEST(SocketFetchTest, ClosedPortAndEmptyHostGiveNothing) {
  const std::unique_ptr<TcpConnector> connector = MakeSocketConnector();
  StopSignal stop;
  EXPECT_EQ(FetchReplyHeaders({kLoopback, LoopbackServer::ClosedPort()}, kShortTimings, *connector, stop),
            "");
  EXPECT_EQ(FetchReplyHeaders({"", 80}, kShortTimings, *connector, stop), "");
}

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
  EXPECT_EQ(silent.Connections(), 1);
  EXPECT_EQ(undated.Connections(), 1);
  EXPECT_EQ(setter.Times(), (std::vector<UtcTime>{{2026, 12, 7, 1, 23, 45}}));
}

using TimeCheckThreadTest = test::TimeCheckThreadFixture;

TEST_F(TimeCheckThreadTest, SetsTheClockAndFinishes) {
  LoopbackServer dated(ServerManner::kWholeReply, kDatedReply);
  LoopbackServer alsoDated(ServerManner::kByteByByte, kDatedReply);
  auto thread = Start({{{kLoopback, dated.Port()}, {kLoopback, alsoDated.Port()}}, kShortTimings}, 2);
  ASSERT_TRUE(test::WaitUntil([&] { return thread->Finished(); }));
  EXPECT_EQ(connectivity_->questions, 3);
  EXPECT_EQ(setter_->Times(), (std::vector<UtcTime>{{2026, 12, 7, 1, 23, 45}}));
  ASSERT_EQ(Results().size(), 1u);
  EXPECT_EQ(Results()[0].outcome, TimeCheckOutcome::kClockSet);
}

TEST_F(TimeCheckThreadTest, ARefusedClockIsReportedOnceWithHowFarItIsOff) {
  LoopbackServer dated(ServerManner::kWholeReply, kDatedReply);
  auto thread = Start({{{kLoopback, dated.Port()}, {kLoopback, dated.Port()}}, kShortTimings}, 0, true);
  ASSERT_TRUE(test::WaitUntil([&] { return thread->Finished(); }));
  EXPECT_EQ(setter_->Times().size(), 1u);
  const std::vector<TimeCheckResult> results = Results();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].outcome, TimeCheckOutcome::kClockRefused);
  // The fake computer clock stands at 1970.
  EXPECT_EQ(results[0].offsetSeconds, 1796606625);
}

TEST_F(TimeCheckThreadTest, OfflineKeepsAskingAndNeverSetsTheClock) {
  LoopbackServer dated(ServerManner::kWholeReply, kDatedReply);
  auto thread = Start({{{kLoopback, dated.Port()}}, kShortTimings}, INT32_MAX);
  ASSERT_TRUE(test::WaitUntil([&] { return connectivity_->questions >= 20; }));
  EXPECT_FALSE(thread->Finished());
  EXPECT_TRUE(StopsPromptly(std::move(thread)));
  EXPECT_EQ(dated.Connections(), 0);
  EXPECT_TRUE(setter_->Times().empty());
}

TEST_F(TimeCheckThreadTest, QuittingDuringTheFirstWaitEndsPromptly) {
  auto thread = Start({{{kLoopback, 80}}, kLongTimings}, 0);
  EXPECT_TRUE(StopsPromptly(std::move(thread)));
  EXPECT_EQ(connectivity_->questions, 0);
}

TEST_F(TimeCheckThreadTest, QuittingWhileASilentServerHoldsTheConnectionEndsPromptly) {
  LoopbackServer silent(ServerManner::kSilent);
  TimeCheckTimings timings = kLongTimings;
  timings.firstWait = milliseconds(0);
  auto thread = Start({{{kLoopback, silent.Port()}}, timings}, 0);
  ASSERT_TRUE(test::WaitUntil([&] { return silent.Connections() == 1; }));
  EXPECT_TRUE(StopsPromptly(std::move(thread)));
}

}  // namespace
}  // namespace tockle
