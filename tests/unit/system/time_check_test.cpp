// The clock check's sequence against scripted seams: the waits, the connectivity loop,
// the servers in order, and a clock that is set only from a real time.
#include "system/time_check.h"

#include <gtest/gtest.h>

#include "time_check_fakes.h"
#include "utc_time_printer.h"

namespace tockle {
namespace {

using std::chrono::milliseconds;

const std::string kGoodReply = "HTTP/1.1 200 OK\r\nDate: Mon, 07 Dec 2026 01:23:45 GMT\r\n\r\n";
const UtcTime kGoodTime{2026, 12, 7, 1, 23, 45};

class TimeCheckTest : public testing::Test {
 protected:
  TimeCheckOutcome Run(int offlineAnswers = 0, size_t waitsBeforeStop = SIZE_MAX) {
    connectivity_ = std::make_unique<test::CountingConnectivity>(offlineAnswers);
    waiter_ = std::make_unique<test::RecordingWaiter>(waitsBeforeStop);
    return RunTimeCheck(plan_, {*connectivity_, connector_, setter_, *waiter_});
  }

  TimeCheckPlan plan_{{{"first"}, {"second"}, {"third"}}, {}};
  test::ScriptedConnector connector_;
  test::RecordingClockSetter setter_;
  std::unique_ptr<test::CountingConnectivity> connectivity_;
  std::unique_ptr<test::RecordingWaiter> waiter_;
};

TEST_F(TimeCheckTest, WaitsThenWaitsForConnectivityInStepsThenSetsFromTheFirstServer) {
  connector_.replies["first"] = {.pieces = {kGoodReply}};
  EXPECT_EQ(Run(2), TimeCheckOutcome::kClockSet);
  EXPECT_EQ(waiter_->waits,
            (std::vector<milliseconds>{milliseconds(5000), milliseconds(5000), milliseconds(5000)}));
  EXPECT_EQ(connectivity_->questions, 3);
  EXPECT_EQ(connector_.hostsAsked, std::vector<std::string>{"first"});
  EXPECT_EQ(connector_.connectTimeouts, std::vector<milliseconds>{milliseconds(10000)});
  EXPECT_EQ(setter_.Times(), std::vector<UtcTime>{kGoodTime});
}

TEST_F(TimeCheckTest, ServersThatGiveNoRealTimeAreSkippedInOrder) {
  connector_.replies["first"] = {.refuses = true};
  connector_.replies["second"] = {
      .pieces = {"HTTP/1.1 200 OK\r\nDate: Tue, 32 Dec 2026 01:23:45 GMT\r\n\r\n"}};
  connector_.replies["third"] = {
      .pieces = {"HTTP/1.1 200 OK\r\nda", "te: Thu, 31 Dec 2026 20:00:00 G", "MT\r\n", "\r\n"}};
  EXPECT_EQ(Run(), TimeCheckOutcome::kClockSet);
  EXPECT_EQ(connector_.hostsAsked, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(setter_.Times(), (std::vector<UtcTime>{{2026, 12, 31, 20, 0, 0}}));
}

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

TEST_F(TimeCheckTest, StopDuringTheFirstWaitAsksNothing) {
  connector_.replies["first"] = {.pieces = {kGoodReply}};
  EXPECT_EQ(Run(0, 1), TimeCheckOutcome::kStopped);
  EXPECT_EQ(connectivity_->questions, 0);
  EXPECT_TRUE(connector_.hostsAsked.empty());
  EXPECT_TRUE(setter_.Times().empty());
}

TEST_F(TimeCheckTest, OfflineKeepsWaitingInStepsAndNeverSetsTheClock) {
  connector_.replies["first"] = {.pieces = {kGoodReply}};
  EXPECT_EQ(Run(INT32_MAX, 50), TimeCheckOutcome::kStopped);
  EXPECT_EQ(connectivity_->questions, 49);
  EXPECT_EQ(waiter_->waits, std::vector<milliseconds>(50, milliseconds(5000)));
  EXPECT_TRUE(connector_.hostsAsked.empty());
  EXPECT_TRUE(setter_.Times().empty());
}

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
