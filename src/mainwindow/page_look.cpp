// Drawing of the parts the pages share.
#include "mainwindow/page_look.h"

#include <algorithm>

namespace tockle {
namespace {

constexpr int kAddRowWidth = 195;
constexpr int kAddRowHeight = 30;
constexpr int kIconSize = 20;
constexpr int kStripBandTop = 49;
constexpr int kStripBandHeight = 30;
constexpr int kStripRadius = 10;
constexpr int kFocusMargin = 2;

}  // namespace

// Any press mode other than kNotPressed counts as pressed, whatever kind of press it is.
bool Pressed(const MainViewState& view) { return view.pressMode != kNotPressed; }

void DrawAddRow(const MainViewState& view, int top, std::u16string_view label, std::size_t entries,
                std::u16string_view unit, Canvas& canvas) {
  // The row is tinted only while the pointer is over the add row. The tint turns to the pressed
  // colour while a press is under way.
  if (view.hoverCode == kAddRowCode) {
    canvas.SelectPen(0, kBlack);
    canvas.SelectBrush(Pressed(view) ? kRowPressed : kRowHover);
    canvas.DrawRect(0, top, kAddRowWidth, kAddRowHeight);
  }
  // The icon sits 5 units below the row's top. That centres the 20-unit circle in the 30-unit row,
  // and the underline at y + 25 falls on the row's bottom edge.
  const int y = top + 5;
  canvas.SelectSmoothPen(2, kOutline);
  canvas.SelectSmoothFill(kNoFill);
  canvas.DrawSmoothEllipse(kPageLeft, y, kIconSize, kIconSize);
  // The plus is centred on the circle, whose centre is (15, y + 10). The bar runs from x 9 to 21,
  // and the stem from y + 5 to y + 16.
  canvas.DrawSmoothLine(9, y + 10, 21, y + 10);
  canvas.DrawSmoothLine(15, y + 5, 15, y + 16);
  canvas.SelectFont(kHeiFace, 12, false);
  canvas.SetTextColor(kBlack);
  canvas.DrawTextIn(30, y, 150, 20, label, kTextLeft);
  canvas.SelectFont(kYaHeiFace, kSmallPoints, false);
  // Appended piece by piece: GCC 12 mistakes u"有" + a temporary for an overlapping copy.
  std::u16string count(u"有");
  // The count is widened to int64_t for DecimalText. For example, 3 entries with the unit "个闹钟"
  // give "有3个闹钟".
  count += DecimalText(static_cast<int64_t>(entries));
  count += unit;
  canvas.DrawTextAt(105, y + 5, count);
  canvas.SelectPen(1, kGrey);
  canvas.DrawLine(kPageLeft, y + 25, kLineRight, y + 25);
}

// The rect is the same one DrawAddRow tints on hover, so the focus mark surrounds what the pointer
// highlights. The item is not fixed, so it scrolls with the list.
void ListAddRow(int top, std::u16string_view label, PageItems& items) {
  PageItem& item = items.emplace_back();
  item.code = kAddRowCode;
  item.role = ItemRole::kPushButton;
  item.name = label;
  item.rect = {0, top, kAddRowWidth, kAddRowHeight};
}

void DrawButtonStrip(bool hovered, bool pressed, Canvas& canvas) {
  canvas.SelectPen(0, kBlack);
  canvas.SelectBrush(kWhite);
  canvas.DrawRect(0, kStripBandTop, kWindowWidth, kStripBandHeight);
  // There is no fill unless the strip is hovered. The pressed tint needs both hovered and pressed.
  canvas.SelectSmoothFill(!hovered ? kNoFill : pressed ? kStripPressed : kStripHovered);
  canvas.SelectFont(kYaHeiFace, 11, false);
  canvas.SetTextColor(kBlack);
  canvas.SelectSmoothPen(1, kOutline);
  canvas.DrawSmoothRoundRect(kStripLeft, kStripTop, kStripWidth, kStripHeight, kStripRadius);
}

void DrawDragHint(int lastLine, Canvas& canvas) {
  canvas.SelectFont(kYaHeiFace, kSmallPoints, false);
  canvas.SetTextColor(kFaint);
  canvas.DrawTextAt(kPageLeft, lastLine + 5, u"可以用鼠标上下拖动");
}

// Marking the button fixed keeps DrawFocusMark from clipping it at scrolledTop, and keeps it from
// ever being scrolled into view.
PageItem StripButton(int code, std::u16string_view name, LayoutRect rect) {
  PageItem item;
  item.code = code;
  item.role = ItemRole::kPushButton;
  item.name = name;
  item.fixed = true;
  item.rect = rect;
  return item;
}

// Around the item, not on it: the dots invert what they cover, and on a box's grey
// outline an inverted grey is the same grey. Kept inside the client area.
void DrawFocusMark(const PageItem& item, int scrolledTop, Canvas& canvas) {
  LayoutRect rect = item.rect;
  // Take the settings track, x 155 and width 30: the mark spans 153 to 187, unless the window's
  // right edge less 2 comes sooner. An item at x 0 starts at 0, not at -2.
  const int left = std::max(rect.x - kFocusMargin, 0);
  const int right = std::min(rect.x + rect.width + kFocusMargin, kWindowWidth - kFocusMargin);
  rect = {left, rect.y - kFocusMargin, right - left, rect.height + 2 * kFocusMargin};
  // A scrolled item partly under the fixed part loses its hidden top. For example, scrolledTop 80
  // with a mark at y 70, height 34, becomes y 80, height 24.
  if (!item.fixed && rect.y < scrolledTop) {
    rect.height -= scrolledTop - rect.y;
    rect.y = scrolledTop;
  }
  // A mark wholly under the fixed part, or squeezed to no width, is not drawn.
  if (rect.height <= 0 || rect.width <= 0) return;
  canvas.DrawFocusRect(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace tockle
