// Listing the windows of a class while another thread keeps changing their z-order: every
// list holds each window once, and the listing ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <set>
#include <thread>

#include "forms/form_win.h"
#include "forms/window_list_win.h"
#include "tiny_popup_spec.h"

namespace tockle {
namespace {

constexpr wchar_t kShuffledClass[] = L"TockleShuffledWindow";

// Two shown windows of one class that trade the top place until told to stop.
class ShufflingThread {
 public:
  ShufflingThread() : thread_([this] { Run(); }) {}
  ~ShufflingThread() {
    stop_ = true;
    thread_.join();
  }
  bool WaitUntilShuffling() const {
    for (int wait = 0; wait < 1000 && !shuffling_; ++wait) Sleep(10);
    return shuffling_;
  }

 private:
  void Run() {
    Form first, second;
    if (!first.Create(test::TinyPopupSpec(kShuffledClass)) ||
        !second.Create(test::TinyPopupSpec(kShuffledClass)))
      return;
    first.ShowModeless(SW_SHOWNOACTIVATE);
    second.ShowModeless(SW_SHOWNOACTIVATE);
    shuffling_ = true;
    constexpr UINT kOnlyOrder = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    for (bool firstOnTop = true; !stop_; firstOnTop = !firstOnTop) {
      SetWindowPos(firstOnTop ? first.Handle() : second.Handle(), HWND_TOP, 0, 0, 0, 0, kOnlyOrder);
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
  }

  std::atomic<bool> stop_{false};
  std::atomic<bool> shuffling_{false};
  std::thread thread_;
};

TEST(WindowListWinTest, EachWindowOfTheClassIsListedOnceWhileTheirOrderKeepsChanging) {
  ShufflingThread shuffling;
  ASSERT_TRUE(shuffling.WaitUntilShuffling());
  for (int look = 0; look < 2000; ++look) {
    const auto windows = TopLevelWindowsOfClass(kShuffledClass);
    ASSERT_EQ(windows.size(), 2u) << "look " << look;
    ASSERT_EQ(std::set<HWND>(windows.begin(), windows.end()).size(), 2u) << "look " << look;
  }
}

}  // namespace
}  // namespace tockle
