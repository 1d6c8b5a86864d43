// A form moved to displays of other DPIs: its window takes the suggested rectangle, its
// controls go where they would have been laid out at the new DPI, its paint follows in one
// go, and a form opened over it starts at its scale.
#include <gtest/gtest.h>
#include <windows.h>

#include "dpi_change.h"
#include "forms/controls_win.h"
#include "forms/form_win.h"
#include "forms/gdi_canvas_win.h"
#include "forms/screen_scale_win.h"
#include "pump_until.h"

namespace tockle {
namespace {

using test::ChildRectOf;
using test::SendDpiChange;
using test::SuggestedRect;
using test::WindowRectOf;

constexpr ControlPlace kButtonPlace{52, 60, 89, 26};
constexpr ControlPlace kBoxPlace{11, 22, 45, 23};
constexpr ControlPlace kUpDownPlace{4, 53, 20, 26};
constexpr ControlPlace kListPlace{100, 22, 80, 24};
constexpr int kListOpenHeight = 200;
constexpr Color kPaintedColor = Rgb(200, 0, 0);
constexpr int kPaintedX = 10;
constexpr int kPaintedY = 100;
constexpr int kPaintedWidth = 40;
constexpr int kPaintedHeight = 20;

// A form as the editors are: controls made by the form layer, and a canvas paint below them.
class ControlsForm : public Form {
 public:
  bool Open(HWND owner = nullptr) {
    FormSpec spec;
    spec.className = owner ? L"TockleDpiOwnedForm" : L"TockleDpiForm";
    spec.style = WS_POPUP | WS_VISIBLE;
    spec.width = 200;
    spec.height = 140;
    spec.owner = owner;
    if (!Create(spec)) return false;
    button = CreateButton(Handle(), 1, L"确定", kButtonPlace, nullptr);
    upDown = CreateUpDown(Handle(), 2, kUpDownPlace, {0, 99, 5, false});
    box = CreateTextBox(Handle(), 3, L"5", kBoxPlace, nullptr);
    AttachBuddy(upDown, box);
    list = CreateDropDownList(Handle(), 4, kListPlace, kListOpenHeight, nullptr);
    return true;
  }

  HWND button = nullptr;
  HWND upDown = nullptr;
  HWND box = nullptr;
  HWND list = nullptr;
  int paints = 0;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAINT) {
      ++paints;
      PaintClientArea(Handle(), [](Canvas& canvas) {
        canvas.SelectPen(0, kBlack);
        canvas.SelectBrush(kPaintedColor);
        canvas.DrawRect(kPaintedX, kPaintedY, kPaintedWidth, kPaintedHeight);
      });
      return 0;
    }
    return Form::OnMessage(message, wParam, lParam);
  }
};

ScreenRect Pixels(const ControlPlace& place, int dpi) {
  const double factor = dpi / 96.0;
  const int left = UnitsToPixels(place.x, factor);
  const int top = UnitsToPixels(place.y, factor);
  return {left, top, left + UnitsToPixels(place.width, factor), top + UnitsToPixels(place.height, factor)};
}

bool IsPainted(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return pixel == kPaintedColor;
}

int ScreenDpi() { return DpiOfFactor(ScreenScale().y); }

// A new list drops from the height its font gives the closed box, a rescaled one from the
// closed height it was fitted to: a pixel or two apart.
constexpr int kDropReach = 3;

RECT DroppedRect(HWND list) {
  RECT dropped{};
  SendMessageW(list, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  OffsetRect(&dropped, -dropped.left, -dropped.top);
  return dropped;
}

// The form rescaled against one laid out afresh at the same DPI (opened over an owner at
// that DPI): every control stands exactly where the fresh one's does.
TEST(DpiChangeTest, ControlsGoWhereTheNewDpiWouldHavePutThemAndTheWindowWhereSuggested) {
  ControlsForm form;
  ASSERT_TRUE(form.Open());
  int dpi = ScreenDpi();
  for (const int next : {144, 120, 96}) {
    const RECT suggested = SuggestedRect(form.Handle(), dpi, next, 40 + next, 30);
    SendDpiChange(form.Handle(), next, suggested);
    dpi = next;
    EXPECT_EQ(WindowRectOf(form.Handle()),
              (ScreenRect{suggested.left, suggested.top, suggested.right, suggested.bottom}))
        << dpi;
    EXPECT_EQ(form.Scale(), ScaleFromDpi(dpi, dpi));

    ControlsForm owner;
    ASSERT_TRUE(owner.Open());
    SendDpiChange(owner.Handle(), dpi, SuggestedRect(owner.Handle(), ScreenDpi(), dpi, 0, 0));
    ControlsForm fresh;
    ASSERT_TRUE(fresh.Open(owner.Handle()));
    EXPECT_EQ(ChildRectOf(form.button), Pixels(kButtonPlace, dpi)) << dpi;
    EXPECT_EQ(ChildRectOf(form.button), ChildRectOf(fresh.button)) << dpi;
    EXPECT_EQ(ChildRectOf(form.box), ChildRectOf(fresh.box)) << dpi;
    EXPECT_EQ(ChildRectOf(form.upDown), ChildRectOf(fresh.upDown)) << dpi;
    EXPECT_EQ(ChildRectOf(form.list), ChildRectOf(fresh.list)) << dpi;
    const RECT dropped = DroppedRect(form.list);
    const RECT freshDropped = DroppedRect(fresh.list);
    EXPECT_EQ(dropped.right, freshDropped.right) << dpi;
    EXPECT_NEAR(dropped.bottom, freshDropped.bottom, kDropReach) << dpi;
    // The up-down still holds on to its box: at its right edge, the box narrowed for it.
    const ScreenRect box = ChildRectOf(form.box);
    const ScreenRect upDown = ChildRectOf(form.upDown);
    EXPECT_EQ(box.left, Pixels(kBoxPlace, dpi).left) << dpi;
    EXPECT_LT(box.right, Pixels(kBoxPlace, dpi).right) << dpi;
    EXPECT_GE(upDown.left, box.left) << dpi;
    EXPECT_EQ(upDown.top, box.top) << dpi;
  }
}

TEST(DpiChangeTest, OnePaintAtTheNewScaleThroughTheCanvas) {
  ControlsForm form;
  ASSERT_TRUE(form.Open());
  ASSERT_TRUE(PumpUntil([&] { return form.paints > 0; }));
  int dpi = ScreenDpi();
  for (const int next : {144, 120}) {
    const RECT suggested = SuggestedRect(form.Handle(), dpi, next, 0, 0);
    form.paints = 0;
    SendDpiChange(form.Handle(), next, suggested);
    dpi = next;
    EXPECT_EQ(form.paints, 0) << "nothing paints before the whole window is at the new scale";
    UpdateWindow(form.Handle());
    EXPECT_EQ(form.paints, 1) << dpi;
    const double factor = dpi / 96.0;
    const int right = UnitsToPixels(kPaintedX + kPaintedWidth, factor);
    const int bottom = UnitsToPixels(kPaintedY + kPaintedHeight, factor);
    const int top = UnitsToPixels(kPaintedY, factor);
    EXPECT_TRUE(IsPainted(form.Handle(), right - 1, top + 1)) << dpi;
    EXPECT_FALSE(IsPainted(form.Handle(), right + 1, top + 1)) << dpi;
    EXPECT_TRUE(IsPainted(form.Handle(), right - 1, bottom - 1)) << dpi;
    EXPECT_FALSE(IsPainted(form.Handle(), right - 1, bottom + 1)) << dpi;
  }
}

TEST(DpiChangeTest, AFormOpenedOverAnotherTakesItsScale) {
  ControlsForm owner;
  ASSERT_TRUE(owner.Open());
  SendDpiChange(owner.Handle(), 144, SuggestedRect(owner.Handle(), ScreenDpi(), 144, 0, 0));
  ControlsForm owned;
  ASSERT_TRUE(owned.Open(owner.Handle()));
  EXPECT_EQ(owned.Scale(), ScaleFromDpi(144, 144));
  EXPECT_EQ(WindowRectOf(owned.Handle()).Width(), UnitsToPixels(200, 1.5));
  EXPECT_EQ(ChildRectOf(owned.button), Pixels(kButtonPlace, 144));
}

// Laid out at the owner's DPI already, a form that reaches that DPI's display only moves.
TEST(DpiChangeTest, ADpiItAlreadyHasOnlyMovesTheForm) {
  ControlsForm form;
  ASSERT_TRUE(form.Open());
  const ScreenRect before = WindowRectOf(form.Handle());
  SendDpiChange(form.Handle(), ScreenDpi(), RECT{70, 80, 70 + 3 * before.Width(), 80 + 3 * before.Height()});
  EXPECT_EQ(WindowRectOf(form.Handle()), (ScreenRect{70, 80, 70 + before.Width(), 80 + before.Height()}));
  EXPECT_EQ(ChildRectOf(form.button), Pixels(kButtonPlace, ScreenDpi()));
}

}  // namespace
}  // namespace tockle
