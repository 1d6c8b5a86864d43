// The clock check's sequence against scripted seams: the waits, the connectivity loop,
// the servers in order, and a clock that is set only when two real times agree.
#include "system/time_check.h"

#include <gtest/gtest.h>

#include "time_check_fakes.h"
#include "utc_time_printer.h"

namespace tockle {
namespace {

using std::chrono::milliseconds;

// A reply that is just a status line and the Date line, with the blank line that ends the block.
std::string Reply(std::string_view date) {
  return "HTTP/1.1 200 OK\r\nDate: " + std::string(date) + "\r\n\r\n";
}

const std::string kGoodReply = Reply("Mon, 07 Dec 2026 01:23:45 GMT");
const UtcTime kGoodTime{2026, 12, 7, 1, 23, 45};
// kGoodTime as milliseconds since the epoch, the scale of FakeComputerClock's UTC reading, so the
// offsets below are taken from it.
constexpr int64_t kGoodTimeMs = 1796606625LL * 1000;

class TimeCheckTest : public testing::Test {
 protected:
  // Each call makes a new probe and waiter, so their counts start at zero; the connector and the
  // clock carry over within a test.
  TimeCheckOutcome Run(int offlineAnswers = 0, size_t waitsBeforeStop = SIZE_MAX) {
    connectivity_ = std::make_unique<test::CountingConnectivity>(offlineAnswers);
    waiter_ = std::make_unique<test::RecordingWaiter>(waitsBeforeStop);
    return RunTimeCheck(plan_, {*connectivity_, connector_, setter_, *waiter_}).outcome;
  }

  // Three servers given by host alone, and default timings, which the first test shows give 5000
  // ms waits and 10000 ms connect time-outs.
  TimeCheckPlan plan_{{{"first"}, {"second"}, {"third"}}, {}};
  test::ScriptedConnector connector_;
  test::FakeComputerClock setter_;
  std::unique_ptr<test::CountingConnectivity> connectivity_;
  std::unique_ptr<test::RecordingWaiter> waiter_;
};

// Run(2) answers offline twice: an opening wait, a question, a wait, a question, a wait, then a
// third question that finds the network, which makes three waits and three questions. The first
// two servers agree, so the third is never asked.
TEST_F(TimeCheckTest, WaitsThenWaitsForConnectivityInStepsThenSetsOnceTwoServersAgree) {
  connector_.replies["first"] = {.pieces = {kGoodReply}};
  connector_.replies["second"] = {.pieces = {kGoodReply}};
  EXPECT_EQ(Run(2), TimeCheckOutcome::kClockSet);
  EXPECT_EQ(waiter_->waits,
            (std::vector<milliseconds>{milliseconds(5000), milliseconds(5000), milliseconds(5000)}));
  EXPECT_EQ(connectivity_->questions, 3);
  EXPECT_EQ(connector_.hostsAsked, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(connector_.connectTimeouts, std::vector<milliseconds>(2, milliseconds(10000)));
  EXPECT_EQ(setter_.Times(), std::vector<UtcTime>{kGoodTime});
}

// The first refuses to connect, the second sends an impossible day, and the third splits its
// lowercase Date line over four pieces. Its time and the fourth's are one second apart, and the
// clock takes the fourth, the later answer.
TEST_F(TimeCheckTest, ServersThatGiveNoRealTimeAreSkippedInOrder) {
  plan_.servers.push_back({"fourth"});
  connector_.replies["first"] = {.refuses = true};
  connector_.replies["second"] = {
      .pieces = {"HTTP/1.1 200 OK\r\nDate: Tue, 32 Dec 2026 01:23:45 GMT\r\n\r\n"}};
  connector_.replies["third"] = {
      .pieces = {"HTTP/1.1 200 OK\r\nda", "te: Thu, 31 Dec 2026 20:00:00 G", "MT\r\n", "\r\n"}};
  connector_.replies["fourth"] = {.pieces = {Reply("Thu, 31 Dec 2026 20:00:01 GMT")}};
  EXPECT_EQ(Run(), TimeCheckOutcome::kClockSet);
  EXPECT_EQ(connector_.hostsAsked, (std::vector<std::string>{"first", "second", "third", "fourth"}));
  EXPECT_EQ(setter_.Times(), (std::vector<UtcTime>{{2026, 12, 31, 20, 0, 1}}));
}

// Each row scripts one Date per server, reads of the steady clock at each answer, and the outcome
// and settings expected.
struct AgreementCase {
  const char* what;
  std::vector<const char*> dates;  // per server, nullptr: it does not answer
  std::vector<int64_t> steadyMsAtAnswers;
  TimeCheckOutcome outcome;
  std::vector<UtcTime> clockSetTo;
};

// The rows show the rule: the gap between two server times, less the steady time between their
// answers, must be at most two seconds. Ten seconds apart with answers ten seconds apart agrees
// (gap 0); the same time with answers ten seconds apart does not. The clock takes the later of the
// two agreeing times.
TEST_F(TimeCheckTest, TheClockMovesOnlyWhenTwoServersAgreeWithinTwoSeconds) {
  const AgreementCase cases[] = {
      {"two agree",
       {"Mon, 07 Dec 2026 01:23:45 GMT", "Mon, 07 Dec 2026 01:23:46 GMT"},
       {0, 0},
       TimeCheckOutcome::kClockSet,
       {{2026, 12, 7, 1, 23, 46}}},
      {"ten seconds apart, answered ten seconds apart",
       {"Mon, 07 Dec 2026 01:23:45 GMT", "Mon, 07 Dec 2026 01:23:55 GMT"},
       {0, 10000},
       TimeCheckOutcome::kClockSet,
       {{2026, 12, 7, 1, 23, 55}}},
      {"three seconds apart, answered at once",
       {"Mon, 07 Dec 2026 01:23:45 GMT", "Mon, 07 Dec 2026 01:23:48 GMT"},
       {0, 0},
       TimeCheckOutcome::kNoAgreement,
       {}},
      {"answered at once, the same time, but the second ten seconds later",
       {"Mon, 07 Dec 2026 01:23:45 GMT", "Mon, 07 Dec 2026 01:23:45 GMT"},
       {0, 10000},
       TimeCheckOutcome::kNoAgreement,
       {}},
      {"one silent, the other two agree",
       {nullptr, "Mon, 07 Dec 2026 01:23:45 GMT", "Mon, 07 Dec 2026 01:23:45 GMT"},
       {0, 0},
       TimeCheckOutcome::kClockSet,
       {kGoodTime}},
      {"the third agrees with the first",
       {"Mon, 07 Dec 2026 01:23:45 GMT", "Tue, 08 Dec 2026 01:23:45 GMT", "Mon, 07 Dec 2026 01:23:47 GMT"},
       {0, 1000, 2000},
       TimeCheckOutcome::kClockSet,
       {{2026, 12, 7, 1, 23, 47}}},
      {"one answer alone", {"Mon, 07 Dec 2026 01:23:45 GMT"}, {0}, TimeCheckOutcome::kNoAgreement, {}},
  };
  for (const AgreementCase& row : cases) {
    test::ScriptedConnector connector;
    for (size_t i = 0; i < row.dates.size(); ++i) {
      // A server with no script makes Connect return nullptr, the same as a refusal.
      if (row.dates[i]) connector.replies[plan_.servers[i].host] = {.pieces = {Reply(row.dates[i])}};
    }
    std::vector<int64_t> steady = row.steadyMsAtAnswers;
    steady.push_back(steady.back());
    test::FakeComputerClock clock(0, steady);
    test::CountingConnectivity online(0);
    test::RecordingWaiter waiter;
    EXPECT_EQ(RunTimeCheck(plan_, {online, connector, clock, waiter}).outcome, row.outcome) << row.what;
    EXPECT_EQ(clock.Times(), row.clockSetTo) << row.what;
  }
}

// The offset is positive when the computer is behind and drops the fraction, so 1.5 s behind gives
// 1. At 2 s ahead the clock is left alone, refusing or not, with no set tried; a refusal further
// off is still one set attempt, reported with its offset.
TEST_F(TimeCheckTest, AClockCloseEnoughIsLeftAloneAndARefusalIsReportedWithTheOffset) {
  const struct {
    const char* what;
    int64_t computerUtcMs;
    bool refuses;
    TimeCheckOutcome outcome;
    int64_t offsetSeconds;
    size_t settings;
  } cases[] = {
      {"1.5 s behind", kGoodTimeMs - 1500, false, TimeCheckOutcome::kClockRight, 1, 0},
      {"2 s ahead", kGoodTimeMs + 2000, true, TimeCheckOutcome::kClockRight, -2, 0},
      {"90 s behind", kGoodTimeMs - 90000, false, TimeCheckOutcome::kClockSet, 90, 1},
      {"an hour ahead, refused", kGoodTimeMs + 3600000, true, TimeCheckOutcome::kClockRefused, -3600, 1},
  };
  for (const auto& row : cases) {
    test::ScriptedConnector connector;
    connector.replies["first"] = {.pieces = {kGoodReply}};
    connector.replies["second"] = {.pieces = {kGoodReply}};
    test::FakeComputerClock clock(row.computerUtcMs, {0}, row.refuses);
    test::CountingConnectivity online(0);
    test::RecordingWaiter waiter;
    const TimeCheckResult result = RunTimeCheck(plan_, {online, connector, clock, waiter});
    EXPECT_EQ(result.outcome, row.outcome) << row.what;
    EXPECT_EQ(result.offsetSeconds, row.offsetSeconds) << row.what;
    EXPECT_EQ(clock.Times().size(), row.settings) << row.what;
  }
}

// The sign picks whether the clock is called slow or fast, and units that come out zero are left
// out: 3725 s is 1 hour 2 minutes 5 seconds, and two days and five seconds name no hours or
// minutes.
TEST(ClockNotSetTextTest, SaysHowFarAndWhichWayTheClockIsOff) {
  const struct {
    int64_t offsetSeconds;
    std::u16string text;
  } cases[] = {
      {90, u"电脑的时钟比网络时间慢了1分30秒，但Tockle没有修改系统时间的权限，未能校正。"},
      {-3725, u"电脑的时钟比网络时间快了1小时2分5秒，但Tockle没有修改系统时间的权限，未能校正。"},
      {2 * 86400 + 5, u"电脑的时钟比网络时间慢了2天5秒，但Tockle没有修改系统时间的权限，未能校正。"},
  };
  for (const auto& row : cases) EXPECT_EQ(ClockNotSetText(row.offsetSeconds), row.text) << row.offsetSeconds;
}

// The send fails, the reply has no Date, and the third Date line has no line end before the
// receive fails. All three servers are tried and the clock is never set.
TEST_F(TimeCheckTest, NoServerWithARealTimeLeavesTheClockAlone) {
  connector_.replies["first"] = {.sendFails = true};
  connector_.replies["second"] = {.pieces = {"HTTP/1.1 200 OK\r\nServer: x\r\n\r\n"}};
  // Cut off in the middle of the header line: the server closed, or the time-out passed.
  connector_.replies["third"] = {.pieces = {"HTTP/1.1 200 OK\r\nDate: Mon, 07 Dec 2026 01:23:45 GMT"},
                                 .endsInFailure = true};
  EXPECT_EQ(Run(), TimeCheckOutcome::kNoServerAnswered);
  EXPECT_EQ(connector_.hostsAsked, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(setter_.Times().empty());
}

// The waiter reports a stop after its first wait, so connectivity is never asked and no server
// contacted.
TEST_F(TimeCheckTest, StopDuringTheFirstWaitAsksNothing) {
  connector_.replies["first"] = {.pieces = {kGoodReply}};
  EXPECT_EQ(Run(0, 1), TimeCheckOutcome::kStopped);
  EXPECT_EQ(connectivity_->questions, 0);
  EXPECT_TRUE(connector_.hostsAsked.empty());
  EXPECT_TRUE(setter_.Times().empty());
}

// INT32_MAX keeps the probe offline. After the fiftieth wait the stop is seen before another
// question, so there are 50 waits but only 49 questions.
TEST_F(TimeCheckTest, OfflineKeepsWaitingInStepsAndNeverSetsTheClock) {
  connector_.replies["first"] = {.pieces = {kGoodReply}};
  EXPECT_EQ(Run(INT32_MAX, 50), TimeCheckOutcome::kStopped);
  EXPECT_EQ(connectivity_->questions, 49);
  EXPECT_EQ(waiter_->waits, std::vector<milliseconds>(50, milliseconds(5000)));
  EXPECT_TRUE(connector_.hostsAsked.empty());
  EXPECT_TRUE(setter_.Times().empty());
}

// Reading stops once a piece completes the block: the body bytes in that piece are kept, and the
// fourth piece is never read. Each of the three receives gets a positive time-out no longer than
// the default 10000 ms.
TEST_F(TimeCheckTest, FetchSendsTheRequestAndReadsUntilTheBlankLineOnly) {
  connector_.replies["first"] = {.pieces = {"HTTP/1.1 200 OK\r\n", "Date: x\r\n", "\r\nbody", "never read"}};
  const test::RecordingWaiter stop;
  const std::string headers = FetchReplyHeaders({"first"}, TimeCheckTimings{}, connector_, stop);
  EXPECT_EQ(headers, "HTTP/1.1 200 OK\r\nDate: x\r\n\r\nbody");
  ASSERT_EQ(connector_.receiveTimeouts.size(), 3u);
  for (milliseconds timeout : connector_.receiveTimeouts) {
    EXPECT_GT(timeout.count(), 0);
    EXPECT_LE(timeout, milliseconds(10000));
  }
}

}  // namespace
}  // namespace tockle
