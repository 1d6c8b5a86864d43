// The clock check under Windows: Winsock fetches from servers on 127.0.0.1, the check's
// thread with a recording clock setter, and the UTC time the real setter would be given.
#include "system/time_check_win.h"

#include <gtest/gtest.h>

#include "../../unit/system/fetch_cases.h"
#include "../../unit/system/time_check_fakes.h"
#include "../../unit/system/time_check_thread_fixture.h"
#include "../../unit/system/utc_time_printer.h"
#include "message_box_presser.h"
#include "system/http_reply.h"
#include "system/socket_connector.h"
#include "winsock_loopback_server.h"

namespace tockle {
namespace {

using std::chrono::milliseconds;
using test::kLoopback;
using Server = test::WinsockLoopbackServer;

constexpr std::string_view kServerDate = "Thu, 31 Dec 2026 20:00:00 GMT";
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
  ExpectDeadServersSkippedUntilOneGivesARealTime<Server>(kServerDate, kYearEnd, kShortTimings);
}

TEST_F(TimeCheckThreadWinTest, ARefusedClockIsReportedOnce) {
  ExpectARefusedClockReportedOnce<Server>(kServerDate, 1798747200, kShortTimings);
}

TEST_F(TimeCheckThreadWinTest, OfflineKeepsAskingAndNeverSetsTheClock) {
  ExpectOfflineKeepsAskingAndNeverSetsTheClock<Server>(kServerDate, kShortTimings);
}

TEST_F(TimeCheckThreadWinTest, QuittingDuringTheFirstWaitEndsPromptly) {
  ExpectQuittingDuringTheFirstWaitEndsPromptly(kLongTimings);
}

TEST_F(TimeCheckThreadWinTest, QuittingWhileASilentServerHoldsTheConnectionEndsPromptly) {
  ExpectQuittingWhileASilentServerHoldsTheConnectionEndsPromptly<Server>(kLongTimings);
}

}  // namespace
}  // namespace tockle
