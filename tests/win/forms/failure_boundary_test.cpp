// A failure inside message handling stays inside the program: the message gets Windows'
// default handling, the window lives on and answers the next message.
#include <gtest/gtest.h>
#include <windows.h>

#include <new>
#include <stdexcept>

#include "forms/failure_boundary_win.h"
#include "forms/form_win.h"
#include "tiny_popup_spec.h"

namespace tockle {
namespace {

// Ids above WM_APP are free for the program's own use, so only FailingForm's handler gives these
// two any meaning.
constexpr UINT kFailingMessage = WM_APP + 1;
constexpr UINT kEchoMessage = WM_APP + 2;

class FailingForm : public Form {
 public:
  int paints = 0;

 protected:
  // Two exception types come out of the handler: bad_alloc from an ordinary message and
  // runtime_error from WM_PAINT. kEchoMessage returns its wParam, so a correct echo afterwards
  // shows that the window still handles messages.
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kFailingMessage) throw std::bad_alloc();
    if (message == kEchoMessage) return static_cast<LRESULT>(wParam);
    if (message == WM_PAINT) {
      // The count goes up before the throw, so the paint test can see that WM_PAINT reached the
      // handler even though it failed.
      ++paints;
      throw std::runtime_error("paint failed");
    }
    return Form::OnMessage(message, wParam, lParam);
  }
};

TEST(FailureBoundaryTest, AFailedMessageIsRefusedAndTheWindowAnswersTheNext) {
  FailingForm form;
  ASSERT_TRUE(form.Create(test::TinyPopupSpec(L"TockleFailingForm")));
  EXPECT_EQ(SendMessageW(form.Handle(), kFailingMessage, 0, 0), 0);
  EXPECT_TRUE(IsWindow(form.Handle()));
  EXPECT_EQ(SendMessageW(form.Handle(), kEchoMessage, 42, 0), 42);
}

TEST(FailureBoundaryTest, AFailedPaintStillValidatesTheWindow) {
  FailingForm form;
  ASSERT_TRUE(form.Create(test::TinyPopupSpec(L"TockleFailingForm")));
  ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
  InvalidateRect(form.Handle(), nullptr, FALSE);
  UpdateWindow(form.Handle());
  EXPECT_GE(form.paints, 1);
  // Left invalid, the window would be sent WM_PAINT again and again.
  EXPECT_FALSE(GetUpdateRect(form.Handle(), nullptr, FALSE));
}

TEST(FailureBoundaryTest, GuardedCallGivesTheBodysResultOrTheFallback) {
  EXPECT_EQ(GuardedCall(
                L"a test", [] { return 7; }, [] { return -1; }),
            7);
  // When the body throws, the fallback's value is returned.
  EXPECT_EQ(GuardedCall(
                L"a test", []() -> int { throw std::bad_alloc(); }, [] { return -1; }),
            -1);
  // The fallback throws as well here, and the call still returns, with 0.
  EXPECT_EQ(GuardedCall(
                L"a test", []() -> int { throw 3; }, []() -> int { throw 4; }),
            0);
}

}  // namespace
}  // namespace tockle
