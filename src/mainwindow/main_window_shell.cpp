// Pointer handling of the main window: hover follows the pointer except while
// the left button holds a press; a click is a release on the pressed item.
#include "mainwindow/main_window_shell.h"

#include <algorithm>
#include <cmath>

#include "core/data_file.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "mainwindow/header_layout.h"
#include "mainwindow/header_painter.h"

namespace tockle {
namespace {

constexpr int kSizingEdge = 8;
// Pointer positions at or past this come from a lost capture, not a real drag.
constexpr int kImplausibleY = 10000;
// Dragging scrolls only below the header and the first row under it.
constexpr int kDragScrollTop = 80;
constexpr uint32_t kAnyButton =
    kLeftButtonKey | kRightButtonKey | kMiddleButtonKey | kExtraButton1Key | kExtraButton2Key;

int TabCode(double x) {
  if (x < 0) return kHitNothing;
  return std::min(static_cast<int>(x / kTabWidth) + kHitFirstTab, kHitTabStrip);
}

}  // namespace

MainWindowShell::MainWindowShell(AppData& data, MainViewState& view, DataFile& file, const Clock& clock,
                                 MainWindowHost& host, ScaleFactors scale)
    : context_{data, view, file, clock, host}, scale_(scale) {
  if (view.page < 0 || view.page >= kPageCount) view.page = 0;
}

void MainWindowShell::SetScale(ScaleFactors scale) { scale_ = scale; }

const Page& MainWindowShell::CurrentPage() const { return PageAt(context_.view.page); }

bool MainWindowShell::OnSizingEdge(int y) const {
  return y >= context_.host.WindowHeight() - kSizingEdge * scale_.y;
}

int MainWindowShell::LayoutY(int y) const { return static_cast<int>(std::lround(y / scale_.y)); }

int MainWindowShell::HitTest(int x, int y) const {
  const LayoutPoint point{x / scale_.x, y / scale_.y};
  const int tabTop = HeaderRowsFor(context_.data.settings).tabTop;
  if (point.y >= tabTop && point.y <= tabTop + kTabRowHeight) return TabCode(point.x);
  return CurrentPage().HitTest(context_, point);
}

void MainWindowShell::PointerMove(int x, int y, uint32_t keys) {
  MainViewState& view = context_.view;
  if (OnSizingEdge(y)) context_.host.ShowSizingCursor();
  if (view.pressMode == kResizing) {
    ResizeBy(y, keys);
    return;
  }
  int code = HitTest(x, y);
  bool pressed = false;
  bool changed = false;
  if (keys == kLeftButtonKey) {
    pressed = true;
    code = view.hoverCode;
  }
  if ((keys & kAnyButton) != 0 && y > kDragScrollTop * scale_.y) {
    DragScroll(y);
    changed = true;
  }
  if (code != view.hoverCode || pressed != (view.pressMode != kNotPressed)) {
    view.hoverCode = code;
    view.pressMode = pressed ? kPressed : kNotPressed;
    changed = true;
  }
  if (changed) context_.host.Redraw();
}

void MainWindowShell::ResizeBy(int y, uint32_t keys) {
  MainViewState& view = context_.view;
  if (keys != kLeftButtonKey || y >= kImplausibleY) return;
  const int minimum = static_cast<int>(std::lround(kMinimumWindowHeight * scale_.y));
  int height = context_.host.WindowHeight() + (y - view.lastPointerY);
  height = std::min(std::max(height, minimum), kMaximumHeightPixels);
  view.lastPointerY = y;
  context_.host.ResizeHeight(height);
}

// Offsets are kept in layout units, so the pointer's travel is measured in them
// too; rounding both ends keeps a long drag from drifting.
void MainWindowShell::DragScroll(int y) {
  MainViewState& view = context_.view;
  const Page& page = CurrentPage();
  int& offset = view.scroll[view.page];
  const int moved = offset + LayoutY(y) - LayoutY(view.lastPointerY);
  if (moved >= page.ScrollBound(context_.data) && !page.HasNoEntries(context_.data)) offset = moved;
  offset = std::min(offset, 0);
  view.lastPointerY = y;
}

void MainWindowShell::LeftButtonDown(int x, int y) {
  MainViewState& view = context_.view;
  view.lastPointerY = y;
  if (OnSizingEdge(y)) {
    context_.host.CapturePointer();
    context_.host.ShowSizingCursor();
    view.pressMode = kResizing;
    return;
  }
  const int code = HitTest(x, y);
  view.focusShown = false;
  if (code == kHitNothing && y < kHeaderHeight * scale_.y) MoveWindowByHeader();
  if (view.hoverCode != code || view.pressMode != kPressed) {
    view.hoverCode = code;
    view.pressMode = kPressed;
    context_.host.Redraw();
  }
}

void MainWindowShell::MoveWindowByHeader() {
  context_.host.RunMoveLoop();
  RememberPlacement();
}

void MainWindowShell::RememberPlacement() {
  if (!OptionOn(context_.data.settings, kOptionRememberPlacement)) return;
  const ScreenRect rect = context_.host.WindowRect();
  WritePlacement(context_.file, rect.left, rect.top, rect.Height());
}

void MainWindowShell::LeftButtonUp(int x, int y) {
  MainViewState& view = context_.view;
  context_.host.ReleasePointer();
  const bool wasPressed = view.pressMode != kNotPressed;
  // Letting go of the bottom edge ends a resize; it is no click on what lies under it.
  const bool endsResize = view.pressMode == kResizing;
  int code = HitTest(x, y);
  if (!endsResize && code == view.hoverCode) code = Click(code);
  view.pressMode = kNotPressed;
  if (endsResize) RememberPlacement();
  if (code != view.hoverCode || wasPressed) {
    view.hoverCode = code;
    context_.host.Redraw();
  }
}

int MainWindowShell::Click(int code) {
  if (code >= kHitFirstTab && code < kHitFirstTab + kPageCount) {
    SelectPage(code - kHitFirstTab);
    context_.view.focusCode = kHitNothing;
    return code;
  }
  if (code < kFirstPageCode) return code;
  // What is clicked takes the keyboard focus, as a control does.
  if (CurrentPage().LineOfCode(context_.data, code) >= 0) context_.view.focusCode = code;
  const int left = CurrentPage().Click(context_, code);
  const std::optional<PageItem> item = ItemOfCode(code);
  if (item && item->role == ItemRole::kCheckBox) context_.host.AnnounceToggle(code);
  return left;
}

// The settings page is never the one a restart comes back to.
void MainWindowShell::SelectPage(int page) {
  context_.view.page = page;
  if (page != kSettingsPage) WriteLastPage(context_.file, page);
}

void MainWindowShell::RightButtonDown(int y) { context_.view.lastPointerY = y; }

void MainWindowShell::Wheel(int delta) {
  if (delta == 0) return;
  MainViewState& view = context_.view;
  const Page& page = CurrentPage();
  int& offset = view.scroll[view.page];
  if (delta > 0) {
    offset += page.WheelStepUp();
  } else {
    offset -= page.WheelStepDown(offset);
    offset = std::max(offset, page.ScrollBound(context_.data));
  }
  offset = std::min(offset, 0);
  context_.host.Redraw();
}

void MainWindowShell::PointerLeft() {
  MainViewState& view = context_.view;
  // While resizing the pointer may outrun the edge; the resize ends on release only.
  if (view.hoverCode == kHitNothing || view.pressMode == kResizing) return;
  view.hoverCode = kHitNothing;
  view.pressMode = kNotPressed;
  context_.host.Redraw();
}

void MainWindowShell::Activation(bool active) {
  context_.view.inactive = !active;
  context_.host.Redraw();
}

// Deleting entries or resetting the stopwatch shortens a list but not its offset,
// which could leave every row above the header and each drag step refused.
void MainWindowShell::KeepScrollWithinList() {
  int& offset = context_.view.scroll[context_.view.page];
  offset = std::min(std::max(offset, CurrentPage().ScrollBound(context_.data)), 0);
}

void MainWindowShell::Paint(Canvas& canvas) {
  KeepScrollWithinList();
  canvas.SelectPen(0, kBlack);
  CurrentPage().Draw(context_, canvas);
  PaintHeader(context_, canvas);
  DrawFocus(canvas);
}

}  // namespace tockle
