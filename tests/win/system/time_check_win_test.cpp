// The clock check under Windows: Winsock fetches from servers on 127.0.0.1, the check's
// thread with a recording clock setter, and the UTC time the real setter would be given.
#include "system/time_check_win.h"

#include <gtest/gtest.h>

#include "../../unit/system/fetch_cases.h"
#include "../../unit/system/time_check_fakes.h"
#include "../../unit/system/time_check_thread_fixture.h"
#include "../../unit/system/utc_time_printer.h"
#include "message_box_presser.h"
#include "pump_until.h"
#include "system/http_reply.h"
#include "system/socket_connector.h"
#include "winsock_loopback_server.h"

namespace tockle {
namespace {

using std::chrono::milliseconds;
using test::kLoopback;
using test::kUndatedReply;
using test::ServerManner;
using Server = test::WinsockLoopbackServer;

constexpr std::string_view kServerDate = "Thu, 31 Dec 2026 20:00:00 GMT";
const std::string kDatedReply = test::DatedReply(kServerDate);
const UtcTime kYearEnd{2026, 12, 31, 20, 0, 0};
const TimeCheckTimings kShortTimings{milliseconds(1), milliseconds(1), milliseconds(3000), milliseconds(500)};
// Long enough that only a stop request can end a wait while the test runs.
const TimeCheckTimings kLongTimings{milliseconds(60000), milliseconds(60000), milliseconds(60000),
                                    milliseconds(60000)};

TEST(WinsockFetchTest, ReadsTheHeaderBlockHoweverTheServerSendsIt) {
  test::ExpectFetchReadsTheHeaderBlock<Server>(kServerDate, kShortTimings);
}

TEST(WinsockFetchTest, ClosedPortGivesNothing) {
  const std::unique_ptr<TcpConnector> connector = MakeSocketConnector();
  StopSignal stop;
  EXPECT_EQ(FetchReplyHeaders({kLoopback, Server::ClosedPort()}, kShortTimings, *connector, stop), "");
}

// Windows' own conversion stands in for a user in UTC+8: the year-end reply of a server
// is the first hours of the new year there.
TEST(SystemClockSetterTest, UtcTimeOfTheHeaderIsLocalTimeInTheUsersZone) {
  const SYSTEMTIME utc = SystemTimeFromUtc(kYearEnd, 123);
  TIME_ZONE_INFORMATION chinaStandardTime{};
  chinaStandardTime.Bias = -8 * 60;
  SYSTEMTIME local{};
  ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(&chinaStandardTime, &utc, &local));
  EXPECT_EQ(local.wYear, 2027);
  EXPECT_EQ(local.wMonth, 1);
  EXPECT_EQ(local.wDay, 1);
  EXPECT_EQ(local.wHour, 4);
  EXPECT_EQ(local.wMinute, 0);
  EXPECT_EQ(local.wSecond, 0);
  EXPECT_EQ(local.wMilliseconds, 123);
}

TEST(ClockNotSetNoticeTest, WithoutATrayIconATockleBoxSaysHowFarTheClockIsOff) {
  TrayIcon tray{nullptr, 103, 400, L"ICON_DR2"};
  test::MessageBoxPresser presser(L"Tockle");
  ReportClockNotSet(nullptr, tray, false, 90);
  ASSERT_TRUE(presser.pressed);
  EXPECT_EQ(presser.text, L"电脑的时钟比网络时间慢了1分30秒，但Tockle没有修改系统时间的权限，未能校正。");
  EXPECT_FALSE(tray.Shown()) << "no icon is added for the notice";
}

using TimeCheckThreadWinTest = test::TimeCheckThreadFixture;

TEST_F(TimeCheckThreadWinTest, DeadServersAreSkippedUntilOneGivesARealTime) {
  Server silent(ServerManner::kSilent);
  Server undated(ServerManner::kWholeReply, kUndatedReply);
  Server dated(ServerManner::kByteByByte, kDatedReply);
  Server alsoDated(ServerManner::kWholeReply, kDatedReply);
  auto thread = Start({{{kLoopback, Server::ClosedPort()},
                        {kLoopback, silent.Port()},
                        {kLoopback, undated.Port()},
                        {kLoopback, dated.Port()},
                        {kLoopback, alsoDated.Port()}},
                       kShortTimings},
                      2);
  ASSERT_TRUE(PumpUntil([&] { return thread->Finished(); }, 30000));
  EXPECT_EQ(connectivity_->questions, 3);
  EXPECT_EQ(silent.Connections(), 1);
  EXPECT_EQ(undated.Connections(), 1);
  EXPECT_EQ(setter_->Times(), std::vector<UtcTime>{kYearEnd});
}

TEST_F(TimeCheckThreadWinTest, ARefusedClockIsReportedOnce) {
  Server dated(ServerManner::kWholeReply, kDatedReply);
  auto thread = Start({{{kLoopback, dated.Port()}, {kLoopback, dated.Port()}}, kShortTimings}, 0, true);
  ASSERT_TRUE(PumpUntil([&] { return thread->Finished(); }, 30000));
  const std::vector<TimeCheckResult> results = Results();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].outcome, TimeCheckOutcome::kClockRefused);
}

TEST_F(TimeCheckThreadWinTest, OfflineKeepsAskingAndNeverSetsTheClock) {
  Server dated(ServerManner::kWholeReply, kDatedReply);
  auto thread = Start({{{kLoopback, dated.Port()}}, kShortTimings}, INT32_MAX);
  ASSERT_TRUE(PumpUntil([&] { return connectivity_->questions >= 20; }, 30000));
  EXPECT_FALSE(thread->Finished());
  EXPECT_TRUE(StopsPromptly(std::move(thread)));
  EXPECT_EQ(dated.Connections(), 0);
  EXPECT_TRUE(setter_->Times().empty());
}

TEST_F(TimeCheckThreadWinTest, QuittingDuringTheFirstWaitEndsPromptly) {
  auto thread = Start({{{kLoopback, 80}}, kLongTimings}, 0);
  EXPECT_TRUE(StopsPromptly(std::move(thread)));
  EXPECT_EQ(connectivity_->questions, 0);
}

TEST_F(TimeCheckThreadWinTest, QuittingWhileASilentServerHoldsTheConnectionEndsPromptly) {
  Server silent(ServerManner::kSilent);
  TimeCheckTimings timings = kLongTimings;
  timings.firstWait = milliseconds(0);
  auto thread = Start({{{kLoopback, silent.Port()}}, timings}, 0);
  ASSERT_TRUE(PumpUntil([&] { return silent.Connections() == 1; }, 30000));
  EXPECT_TRUE(StopsPromptly(std::move(thread)));
}

}  // namespace
}  // namespace tockle
