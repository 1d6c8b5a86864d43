// Running a blocking call that has neither a time-out nor a cancel of its own (name
// resolution) so that its caller can stop waiting: the call runs on a helper thread that
// owns everything it touches, and is left to finish alone when the caller gives up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "system/time_check_seams.h"

namespace tockle {

template <typename Result>
[[nodiscard]] std::optional<Result> CallWithin(std::function<std::optional<Result>()> call,
                                               std::chrono::milliseconds timeout, const Waiter& stop) {
  struct Shared {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Result> result;
    bool finished = false;
  };
  const auto shared = std::make_shared<Shared>();
  std::thread helper;
  try {
    helper = std::thread([shared, call = std::move(call)] {
      std::optional<Result> result;
      // Nothing may leave a thread's entry; a call that throws gives nothing.
      try {
        result = call();
      } catch (...) {
      }
      const std::lock_guard lock(shared->mutex);
      shared->result = std::move(result);
      shared->finished = true;
      shared->done.notify_all();
    });
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool finished = false;
  {
    std::unique_lock lock(shared->mutex);
    while (!shared->finished && !stop.StopRequested() && std::chrono::steady_clock::now() < deadline) {
      shared->done.wait_for(lock, kStopPollInterval);
    }
    finished = shared->finished;
  }
  // Only a helper given up on is detached: with mingw's threads a helper detached at once,
  // before it has started, is now and then lost and never runs at all.
  if (!finished) {
    helper.detach();
    return std::nullopt;
  }
  helper.join();
  return std::move(shared->result);
}

}  // namespace tockle
