// The check's thread over the real socket connector with a recording computer clock,
// and the cases it must pass: the POSIX and the Winsock thread tests run the same bodies,
// each against its own loopback server.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "fetch_cases.h"
#include "system/socket_connector.h"
#include "system/time_check_thread.h"
#include "time_check_fakes.h"
#include "utc_time_printer.h"
#include "wait_until.h"

namespace tockle::test {

class TimeCheckThreadFixture : public testing::Test {
 protected:
  std::unique_ptr<TimeCheckThread> Start(TimeCheckPlan plan, int offlineAnswers, bool clockRefuses = false) {
    connectivity_ = std::make_unique<CountingConnectivity>(offlineAnswers);
    setter_ = std::make_unique<FakeComputerClock>(0, std::vector<int64_t>{0}, clockRefuses);
    return std::make_unique<TimeCheckThread>(std::move(plan), *connectivity_, *connector_, *setter_,
                                             [this](const TimeCheckResult& result) {
                                               const std::lock_guard lock(resultsMutex_);
                                               results_.push_back(result);
                                             });
  }

  std::vector<TimeCheckResult> Results() {
    const std::lock_guard lock(resultsMutex_);
    return results_;
  }

  // The owner's destruction must not wait for the long time-outs.
  static bool StopsPromptly(std::unique_ptr<TimeCheckThread> thread) {
    auto stopped = std::async(std::launch::async, [&thread] { thread.reset(); });
    return stopped.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  }

  // Servers that are closed, silent or undated are passed by; the first dated one sets
  // the clock once, after the connectivity answers came.
  template <class Server>
  void ExpectDeadServersSkippedUntilOneGivesARealTime(std::string_view date, const UtcTime& time,
                                                      const TimeCheckTimings& timings) {
    const std::string datedReply = DatedReply(date);
    Server silent(ServerManner::kSilent);
    Server undated(ServerManner::kWholeReply, kUndatedReply);
    Server dated(ServerManner::kByteByByte, datedReply);
    Server alsoDated(ServerManner::kWholeReply, datedReply);
    auto thread = Start({{{kLoopback, Server::ClosedPort()},
                          {kLoopback, silent.Port()},
                          {kLoopback, undated.Port()},
                          {kLoopback, dated.Port()},
                          {kLoopback, alsoDated.Port()}},
                         timings},
                        2);
    ASSERT_TRUE(WaitUntil([&] { return thread->Finished(); }, kFinishTimeout));
    EXPECT_EQ(connectivity_->questions, 3);
    EXPECT_EQ(silent.Connections(), 1);
    EXPECT_EQ(undated.Connections(), 1);
    EXPECT_EQ(setter_->Times(), std::vector<UtcTime>{time});
    const std::vector<TimeCheckResult> results = Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, TimeCheckOutcome::kClockSet);
  }

  // The fake computer clock stands at 1970, so the offset is the server's time in seconds.
  template <class Server>
  void ExpectARefusedClockReportedOnce(std::string_view date, int64_t offsetSeconds,
                                       const TimeCheckTimings& timings) {
    Server dated(ServerManner::kWholeReply, DatedReply(date));
    auto thread = Start({{{kLoopback, dated.Port()}, {kLoopback, dated.Port()}}, timings}, 0, true);
    ASSERT_TRUE(WaitUntil([&] { return thread->Finished(); }, kFinishTimeout));
    EXPECT_EQ(setter_->Times().size(), 1u);
    const std::vector<TimeCheckResult> results = Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, TimeCheckOutcome::kClockRefused);
    EXPECT_EQ(results[0].offsetSeconds, offsetSeconds);
  }

  template <class Server>
  void ExpectOfflineKeepsAskingAndNeverSetsTheClock(std::string_view date, const TimeCheckTimings& timings) {
    Server dated(ServerManner::kWholeReply, DatedReply(date));
    auto thread = Start({{{kLoopback, dated.Port()}}, timings}, INT32_MAX);
    ASSERT_TRUE(WaitUntil([&] { return connectivity_->questions >= 20; }, kFinishTimeout));
    EXPECT_FALSE(thread->Finished());
    EXPECT_TRUE(StopsPromptly(std::move(thread)));
    EXPECT_EQ(dated.Connections(), 0);
    EXPECT_TRUE(setter_->Times().empty());
  }

  // `timings` are long enough that only a stop request can end a wait while the test runs.
  void ExpectQuittingDuringTheFirstWaitEndsPromptly(const TimeCheckTimings& timings) {
    auto thread = Start({{{kLoopback, 80}}, timings}, 0);
    EXPECT_TRUE(StopsPromptly(std::move(thread)));
    EXPECT_EQ(connectivity_->questions, 0);
  }

  template <class Server>
  void ExpectQuittingWhileASilentServerHoldsTheConnectionEndsPromptly(TimeCheckTimings timings) {
    Server silent(ServerManner::kSilent);
    timings.firstWait = std::chrono::milliseconds(0);
    auto thread = Start({{{kLoopback, silent.Port()}}, timings}, 0);
    ASSERT_TRUE(WaitUntil([&] { return silent.Connections() == 1; }, kFinishTimeout));
    EXPECT_TRUE(StopsPromptly(std::move(thread)));
  }

  static constexpr std::chrono::seconds kFinishTimeout{30};

  std::unique_ptr<CountingConnectivity> connectivity_;
  const std::unique_ptr<TcpConnector> connector_ = MakeSocketConnector();
  std::unique_ptr<FakeComputerClock> setter_;
  std::mutex resultsMutex_;
  std::vector<TimeCheckResult> results_;
};

}  // namespace tockle::test
