// The form layer against real windows and messages under Windows (or Wine).
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "forms/form_win.h"
#include "forms/message_box_placement_win.h"
#include "forms/screen_scale_win.h"
#include "forms/timer_win.h"
#include "pump_until.h"

namespace tockle {
namespace {

// Each message is shown to onMessage and then always passed on to Form's own handling, so the
// window behaves as a plain form while a test watches it.
class RecordingForm : public Form {
 public:
  std::function<void(UINT, WPARAM)> onMessage;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (onMessage) onMessage(message, wParam);
    return Form::OnMessage(message, wParam, lParam);
  }
};

// The class name doubles as the caption. Position and size are in layout units, which the tests
// compare against ScaleX/ScaleY of the same numbers.
FormSpec Spec(const wchar_t* className, int x, int y, int width, int height, HWND owner = nullptr) {
  FormSpec spec;
  spec.className = className;
  spec.caption = className;
  spec.style = WS_OVERLAPPEDWINDOW;
  spec.x = x;
  spec.y = y;
  spec.width = width;
  spec.height = height;
  spec.owner = owner;
  return spec;
}

TEST(FormTest, CreatesItsWindowInLayoutUnitsAndFindsItByClass) {
  RecordingForm form;
  ASSERT_TRUE(form.Create(Spec(L"TockleTestForm", 10, 20, 193, 318)));
  EXPECT_EQ(FindWindowW(L"TockleTestForm", nullptr), form.Handle());
  RECT rect;
  GetWindowRect(form.Handle(), &rect);
  // The outer window rectangle, frame included, equals the scaled width and height, so Create
  // treats the spec's size as the whole window.
  EXPECT_EQ(rect.right - rect.left, ScaleX(193));
  EXPECT_EQ(rect.bottom - rect.top, ScaleY(318));
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), L"TockleTestForm", &windowClass));
  EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS));
}

TEST(FormTest, FormWithoutClassNameGetsAGeneratedOne) {
  RecordingForm form;
  // An empty class name makes Create pick one. rfind(prefix, 0) == 0 below is a starts-with test
  // on that name.
  ASSERT_TRUE(form.Create(Spec(L"", 0, 0, 100, 100)));
  wchar_t name[64] = {};
  GetClassNameW(form.Handle(), name, 64);
  EXPECT_EQ(std::wstring(name).rfind(L"ZarWindowClass", 0), 0u) << name;
}

TEST(TimerTest, FiresWhileEnabledAndNeverWithIntervalZero) {
  RecordingForm form;
  ASSERT_TRUE(form.Create(Spec(L"TockleTimerForm", 0, 0, 100, 100)));
  int ticks = 0;
  form.onMessage = [&](UINT message, WPARAM wParam) {
    if (message == WM_TIMER && wParam == 7) ++ticks;
  };
  // An interval of 0 leaves the timer stopped even after it is enabled.
  Timer stopped(form.Handle(), 7, 0);
  stopped.SetEnabled(true);
  EXPECT_FALSE(stopped.Running());

  Timer timer(form.Handle(), 7, 20);
  timer.SetEnabled(true);
  // Ticks with id 7 every 20 ms are counted through onMessage until three have arrived.
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }));
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
}

TEST(FormTest, ModalShowDisablesTheOwnerUntilTheFormCloses) {
  RecordingForm owner;
  ASSERT_TRUE(owner.Create(Spec(L"TockleOwnerForm", 0, 0, 200, 200)));
  owner.ShowModeless();
  RecordingForm dialog;
  ASSERT_TRUE(dialog.Create(Spec(L"TockleModalForm", 20, 20, 150, 100, owner.Handle())));
  bool ownerWasDisabled = false;
  // The closer fires inside ShowModal's loop. The handler records whether the owner is disabled at
  // that moment, sets modalResult and destroys the dialog, which ends the loop so that ShowModal
  // returns 42.
  Timer closer(dialog.Handle(), 1, 50);
  dialog.onMessage = [&](UINT message, WPARAM wParam) {
    if (message == WM_TIMER && wParam == 1) {
      ownerWasDisabled = !IsWindowEnabled(owner.Handle());
      dialog.modalResult = 42;
      DestroyWindow(dialog.Handle());
    }
  };
  closer.SetEnabled(true);
  EXPECT_EQ(dialog.ShowModal(), 42);
  EXPECT_TRUE(ownerWasDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
  // Destroying the window also clears the form's handle.
  EXPECT_EQ(dialog.Handle(), nullptr);
}

TEST(FormTest, AnchoredChildFollowsTheRightAndBottomEdges) {
  RecordingForm form;
  FormSpec spec = Spec(L"TockleAnchorForm", 0, 0, 300, 200);
  spec.style = WS_POPUP;
  ASSERT_TRUE(form.Create(spec));
  // The button sits at 200,150 with size 80x30 inside a 300x200 borderless popup, so its edges are
  // 20 units from the right and 20 from the bottom.
  HWND button = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE, ScaleX(200), ScaleY(150),
                                ScaleX(80), ScaleY(30), form.Handle(), nullptr, nullptr, nullptr);
  form.Anchor(button, kAnchorRight | kAnchorBottom);
  // Growing the form to 400x260 should move the button by 100 and 60: left becomes 300, top
  // becomes 210, and the width stays 80 because only the right and bottom edges are anchored.
  // WS_POPUP without a border makes window size equal client size, so these numbers line up; the
  // tolerance of 2 allows for rounding.
  SetWindowPos(form.Handle(), nullptr, 0, 0, ScaleX(400), ScaleY(260), SWP_NOMOVE | SWP_NOZORDER);
  RECT rect;
  GetWindowRect(button, &rect);
  // Mapping two points turns the screen rectangle into the form's client coordinates.
  MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_NEAR(rect.left, ScaleX(300), 2);
  EXPECT_NEAR(rect.top, ScaleY(210), 2);
  EXPECT_NEAR(rect.right - rect.left, ScaleX(80), 2);
}

TEST(MessageBoxPlacementTest, BoxOpensCentredOverItsOwner) {
  InstallMessageBoxPlacement();
  RecordingForm owner;
  FormSpec spec = Spec(L"TockleBoxOwner", 0, 0, 200, 300);
  spec.style = WS_POPUP | WS_BORDER;
  ASSERT_TRUE(owner.Create(spec));
  RECT workArea;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  // Half off the left edge: a box centred over it must be pulled back inside.
  SetWindowPos(owner.Handle(), nullptr, workArea.left - ScaleX(150), workArea.top + 100, 0, 0, SWP_NOSIZE);
  owner.ShowModeless();

  RECT box{};
  // The watcher fires while MessageBoxW runs its own modal loop. It finds the box by dialog class
  // and caption, records its rectangle and posts IDOK, which closes the box so that MessageBoxW
  // returns.
  Timer watcher(owner.Handle(), 3, 50);
  owner.onMessage = [&](UINT message, WPARAM wParam) {
    if (message != WM_TIMER || wParam != 3) return;
    HWND found = FindWindowW(L"#32770", L"Tockle");
    if (!found) return;
    GetWindowRect(found, &box);
    PostMessageW(found, WM_COMMAND, IDOK, 0);
  };
  watcher.SetEnabled(true);
  MessageBoxW(owner.Handle(), L"一条很长的提示文字，用来检查对话框的位置", L"Tockle", MB_OK | MB_ICONERROR);
  watcher.SetEnabled(false);

  RECT ownerRect;
  GetWindowRect(owner.Handle(), &ownerRect);
  ASSERT_GT(box.right, box.left);
  const int boxCentreX = (box.left + box.right) / 2;
  const int ownerCentreX = (ownerRect.left + ownerRect.right) / 2;
  // The box is pulled to the work area's left edge, so its centre lies right of the owner's
  // centre, while the vertical centres still match.
  EXPECT_EQ(box.left, workArea.left);
  EXPECT_LT(ownerCentreX, boxCentreX);
  EXPECT_NEAR((box.top + box.bottom) / 2, (ownerRect.top + ownerRect.bottom) / 2, 2);
}

}  // namespace
}  // namespace tockle
