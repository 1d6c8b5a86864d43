// Paints the header band, the tab row with its hover and current tab, and the
// clock line, over whatever the page drew beneath.
#include "mainwindow/header_painter.h"

#include <string_view>

#include "mainwindow/clock_line.h"
#include "mainwindow/header_colors.h"
#include "mainwindow/header_layout.h"
#include "mainwindow/page_look.h"

namespace tockle {
namespace {

// These are two-character labels in page order. TabLabel slices them by page, so page 2 takes
// characters 4 and 5, and page must stay within 0 to 5.
constexpr std::u16string_view kTabLabels = u"闹钟秒表计时生日日程设置";
constexpr std::size_t kLabelLength = 2;

void PaintHoveredTab(const MainViewState& view, int tabTop, Canvas& canvas) {
  // Only hover codes in the tab range paint a highlight; codes from the page or the close button
  // are ignored here.
  if (view.hoverCode < kHitFirstTab || view.hoverCode >= kHitFirstTab + kPageCount) return;
  canvas.SelectPen(0, kBlack);
  canvas.SelectBrush(Pressed(view) ? kActiveCaptionColor : kInactiveCaptionColor);
  canvas.DrawRect((view.hoverCode - kHitFirstTab) * kTabWidth, tabTop, kTabWidth, kTabRowHeight);
}

void PaintTabLabels(int currentPage, int tabTop, Canvas& canvas) {
  canvas.SelectFont(kYaHeiFace, kSmallPoints, false);
  canvas.SetTextColor(kBlack);
  for (int page = 0; page < kPageCount; ++page) {
    canvas.DrawTextIn(page * kTabWidth, tabTop, kTabWidth, kTabRowHeight, TabLabel(page), kTextCentre);
  }
  canvas.SetTextColor(kWhite);
  // The current tab's label is drawn a second time, white with a black outline, over its black
  // copy.
  canvas.DrawOutlinedTextIn(currentPage * kTabWidth, tabTop, kTabWidth, kTabRowHeight, TabLabel(currentPage),
                            kTextCentre, kBlack);
}

}  // namespace

std::u16string_view TabLabel(int page) { return kTabLabels.substr(page * kLabelLength, kLabelLength); }

void PaintHeader(const PageContext& context, Canvas& canvas) {
  const MainViewState& view = context.view;
  const Color base = HeaderColor(view.page);
  // The same faded band is passed to the clock line, so its text contrast matches what is on
  // screen.
  const Color band = view.inactive ? FadedColor(base) : base;
  canvas.SelectPen(0, kBlack);
  canvas.SelectBrush(band);
  canvas.DrawRect(0, 0, kWindowWidth, kHeaderHeight);

  const HeaderRows rows = HeaderRowsFor(context.data.settings);
  // The band comes first, then the hover fill, then the labels and the clock, so each later draw
  // stays on top.
  PaintHoveredTab(view, rows.tabTop, canvas);
  PaintTabLabels(view.page, rows.tabTop, canvas);
  PaintClockLine(context, rows.clockTop, band, canvas);
}

}  // namespace tockle
