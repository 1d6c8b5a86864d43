// A blocking call the caller can stop waiting for: its result when it comes in time,
// nothing on a time-out or a stop, and the call left to finish safely on its own.
#include "system/abandonable_call.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "system/stop_signal.h"
#include "wait_until.h"

namespace tockle {
namespace {

using std::chrono::milliseconds;

// A call that blocks until the test lets it go; shared, so it outlives the caller's wait.
struct Gate {
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
  std::atomic<bool> returned = false;
};

std::function<std::optional<int>()> BlockedCall(const std::shared_ptr<Gate>& gate) {
  return [gate] {
    gate->opened.wait();
    gate->returned = true;
    return std::optional<int>(7);
  };
}

TEST(CallWithinTest, GivesTheResultOfACallThatReturnsInTimeAndNothingForOneThatThrows) {
  StopSignal stop;
  EXPECT_EQ(CallWithin<int>([] { return std::optional<int>(42); }, milliseconds(20000), stop), 42);
  EXPECT_EQ(CallWithin<int>([] { return std::optional<int>(); }, milliseconds(20000), stop), std::nullopt);
  EXPECT_EQ(
      CallWithin<int>([]() -> std::optional<int> { throw std::bad_alloc(); }, milliseconds(20000), stop),
      std::nullopt);
}

TEST(CallWithinTest, StopsWaitingOnATimeOutOrAStopAndLeavesTheCallToFinish) {
  for (const bool stopped : {false, true}) {
    StopSignal stop;
    if (stopped) stop.RequestStop();
    const auto gate = std::make_shared<Gate>();
    // Stopped, only the stop can end the wait: a wait that missed it would outlast the test run.
    const milliseconds timeout = stopped ? std::chrono::hours(24) : milliseconds(100);
    EXPECT_EQ(CallWithin<int>(BlockedCall(gate), timeout, stop), std::nullopt);
    EXPECT_FALSE(gate->returned);
    gate->open.set_value();
    EXPECT_TRUE(test::WaitUntil([&] { return gate->returned.load(); }));
  }
}

}  // namespace
}  // namespace tockle
