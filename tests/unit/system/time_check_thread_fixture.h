// The check's thread over the real socket connector with a recording computer clock,
// shared by the POSIX and the Winsock thread tests.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "system/socket_connector.h"
#include "system/time_check_thread.h"
#include "time_check_fakes.h"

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

  std::unique_ptr<CountingConnectivity> connectivity_;
  const std::unique_ptr<TcpConnector> connector_ = MakeSocketConnector();
  std::unique_ptr<FakeComputerClock> setter_;
  std::mutex resultsMutex_;
  std::vector<TimeCheckResult> results_;
};

}  // namespace tockle::test
