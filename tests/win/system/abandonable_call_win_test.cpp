// Helper threads under mingw's thread library, which on a busy machine now and then lost a
// helper detached before it had started: every one of many quick calls in a row must answer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "system/abandonable_call.h"
#include "system/stop_signal.h"

namespace tockle {
namespace {

// Threads that keep every core busy, as a loaded test machine does, until it ends.
class BusyCores {
 public:
  BusyCores() {
    for (unsigned core = 0; core < std::max(2u, std::thread::hardware_concurrency()); ++core) {
      spinners_.emplace_back([this] {
        while (!done_) {
        }
      });
    }
  }
  ~BusyCores() {
    done_ = true;
    for (std::thread& spinner : spinners_) spinner.join();
  }

 private:
  std::atomic<bool> done_ = false;
  std::vector<std::thread> spinners_;
};

TEST(CallWithinWinTest, EveryOneOfManyQuickCallsInARowAnswersOnABusyMachine) {
  const BusyCores busy;
  StopSignal stop;
  for (int call = 0; call < 1000; ++call) {
    ASSERT_EQ(CallWithin<int>([call] { return std::optional<int>(call); }, std::chrono::seconds(10), stop),
              call);
  }
}

}  // namespace
}  // namespace tockle
