// What a screen reader finds on the main window: the six tabs, the clock line
// and the current page's items, each named by the text it shows.
#include "mainwindow/clock_line.h"
#include "mainwindow/header_layout.h"
#include "mainwindow/header_painter.h"
#include "mainwindow/main_window_shell.h"

namespace tockle {
namespace {

constexpr int kClockLineWidth = 197;

void ListHeader(const PageContext& context, PageItems& items) {
  const HeaderRows rows = HeaderRowsFor(context.data.settings);
  for (int page = 0; page < kPageCount; ++page) {
    PageItem& tab = items.emplace_back();
    tab.code = kHitFirstTab + page;
    tab.role = ItemRole::kPageTab;
    tab.name = TabLabel(page);
    tab.selected = page == context.view.page;
    tab.fixed = true;
    tab.rect = {page * kTabWidth, rows.tabTop, kTabWidth, kTabRowHeight};
  }
  PageItem& clock = items.emplace_back();
  clock.name = ClockLineName(context);
  clock.fixed = true;
  clock.rect = {0, rows.clockTop, kClockLineWidth, kClockRowHeight};
}

}  // namespace

PageItems MainWindowShell::AccessibleItems() const {
  PageItems items;
  ListHeader(context_, items);
  const Page& page = CurrentPage();
  const int lines = page.LineCount(context_.data);
  for (int line = 0; line < lines; ++line) page.ListLine(context_, line, ItemNames::kWith, items);
  return items;
}

// Counted line by line without names, so a focus move deep in a long list stays cheap.
int MainWindowShell::AccessibleChildId(int code) const {
  if (code >= kHitFirstTab && code < kHitFirstTab + kPageCount) return code;
  const Page& page = CurrentPage();
  const int target = code >= kFirstPageCode ? page.LineOfCode(context_.data, code) : -1;
  if (target < 0) return 0;
  int before = kPageCount + 1;
  PageItems items;
  for (int line = 0; line <= target; ++line) {
    items.clear();
    page.ListLine(context_, line, ItemNames::kWithout, items);
    if (line < target) before += static_cast<int>(items.size());
  }
  for (std::size_t place = 0; place < items.size(); ++place) {
    if (items[place].code == code) return before + static_cast<int>(place) + 1;
  }
  return 0;
}

}  // namespace tockle
