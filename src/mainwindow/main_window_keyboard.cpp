// The main window's keyboard: pages by Ctrl+digit and Ctrl+Tab, a focus that
// moves through the current page's items in reading order, and the keys that act
// on the focused item as a click, a toggle or a delete would.
#include <algorithm>
#include <cmath>

#include "mainwindow/main_window_shell.h"
#include "mainwindow/page_look.h"

namespace tockle {
namespace {

// WS_BORDER: one pixel on each side of the client area.
constexpr int kBorderPixels = 2;

// The clock line and static text carry code 0 and so never take the focus. The tabs are not on
// page lines, so they never appear among the focusable items either.
bool Focusable(const PageItem& item) { return item.code != kHitNothing; }

// Space acts only on these two roles; Enter presses any focusable item.
bool Toggles(const PageItem& item) {
  return item.role == ItemRole::kCheckBox || item.role == ItemRole::kPushButton;
}

// The index counts only focusable items. In the line [text 0, check box 12, button 13], code 13
// gives 1. A code not in the line gives -1.
int PlaceInLine(const PageItems& line, int code) {
  int place = 0;
  for (const PageItem& item : line) {
    if (item.code == code) return place;
    if (Focusable(item)) ++place;
  }
  return -1;
}

}  // namespace

// Items come in reading order: line by line, and within a line in listing order. Names are skipped
// because only codes and rects are used.
PageItems MainWindowShell::FocusableItems() const {
  const Page& page = CurrentPage();
  PageItems items;
  const int lines = page.LineCount(context_.data);
  for (int line = 0; line < lines; ++line) page.ListLine(context_, line, ItemNames::kWithout, items);
  std::erase_if(items, [](const PageItem& item) { return !Focusable(item); });
  return items;
}

std::optional<PageItem> MainWindowShell::ItemOfCode(int code) const {
  // Codes below kFirstPageCode (nothing, tabs, the strip) never name a page item.
  if (code < kFirstPageCode) return std::nullopt;
  const Page& page = CurrentPage();
  const int line = page.LineOfCode(context_.data, code);
  if (line < 0) return std::nullopt;
  // lineScratch_ is a reused buffer, overwritten by each call.
  lineScratch_.clear();
  page.ListLine(context_, line, ItemNames::kWithout, lineScratch_);
  for (const PageItem& item : lineScratch_) {
    if (item.code == code) return item;
  }
  return std::nullopt;
}

void MainWindowShell::MoveFocus(int code) {
  const std::optional<PageItem> item = ItemOfCode(code);
  // An unknown code leaves the focus, the scroll and readers untouched.
  if (!item) return;
  context_.view.focusCode = code;
  ScrollIntoView(*item);
  context_.host.AnnounceFocus(code);
}

// Tab and Shift+Tab go round; the arrows across a line stop at either end.
void MainWindowShell::MoveFocusInOrder(int direction, bool wrap) {
  const PageItems items = FocusableItems();
  if (items.empty()) return;
  const auto current = std::find_if(items.begin(), items.end(), [this](const PageItem& item) {
    return item.code == context_.view.focusCode;
  });
  const int count = static_cast<int>(items.size());
  int next = 0;
  if (current == items.end()) {
    next = direction > 0 ? 0 : count - 1;
  } else {
    next = static_cast<int>(current - items.begin()) + direction;
    // With wrap, 5 items and the focus on the last, +1 goes to 0. Without wrap, 5 is clamped back
    // to 4, and the same item is focused and announced again. With no current focus, forward
    // starts at the first item and backward at the last.
    if (wrap) next = (next + count) % count;
    next = std::clamp(next, 0, count - 1);
  }
  MoveFocus(items[next].code);
}

// Up and Down keep the place within the row where the next row has one.
void MainWindowShell::MoveFocusByLine(int direction) {
  const Page& page = CurrentPage();
  const int lines = page.LineCount(context_.data);
  const int from = page.LineOfCode(context_.data, context_.view.focusCode);
  if (from < 0) {
    // When the focus is on no line, Up and Down act as Left and Right.
    MoveFocusInOrder(direction, false);
    return;
  }
  PageItems line;
  page.ListLine(context_, from, ItemNames::kWithout, line);
  const int place = PlaceInLine(line, context_.view.focusCode);
  // Lines with no focusable item are skipped. A shorter line takes its last item: place 2 on a
  // line with one item gives index 0. Past the first or last line nothing happens.
  for (int next = from + direction; next >= 0 && next < lines; next += direction) {
    line.clear();
    page.ListLine(context_, next, ItemNames::kWithout, line);
    std::erase_if(line, [](const PageItem& item) { return !Focusable(item); });
    if (line.empty()) continue;
    MoveFocus(line[std::min(place, static_cast<int>(line.size()) - 1)].code);
    return;
  }
}

void MainWindowShell::ShowPageByKeyboard(int page) {
  SelectPage(page);
  // Cleared first, so MoveFocusInOrder starts at the new page's first focusable item; on a page
  // with none, the focus stays 0.
  context_.view.focusCode = kHitNothing;
  MoveFocusInOrder(1, false);
}

int MainWindowShell::VisibleBottom() const {
  // Height without the two border pixels, turned into layout units and truncated: 402 px at scale
  // 1.25 gives 320.
  return static_cast<int>((context_.host.WindowHeight() - kBorderPixels) / scale_.y);
}

void MainWindowShell::ScrollIntoView(const PageItem& item) {
  if (item.fixed) return;
  const Page& page = CurrentPage();
  int& offset = context_.view.scroll[context_.view.page];
  const int top = page.ScrolledTop();
  const int bottom = VisibleBottom();
  // The bottom is fixed before the top, so an item taller than the view ends with its top edge
  // showing. With bottom 320 and item bottom 340, the offset drops by 20.
  if (item.rect.Bottom() > bottom) offset -= item.rect.Bottom() - bottom;
  if (item.rect.y < top) offset += top - item.rect.y;
  // The offset stays between ScrollBound and 0.
  offset = std::min(std::max(offset, page.ScrollBound(context_.data)), 0);
}

// A page at a time. The focus stays while it is still wholly in view; else it goes
// to the first row wholly in view, at the same place within the row as Up and
// Down keep it, or, with none, to the end the page went towards.
void MainWindowShell::ScrollPageByKeyboard(int direction) {
  const Page& page = CurrentPage();
  int& offset = context_.view.scroll[context_.view.page];
  const int top = page.ScrolledTop();
  const int bottom = VisibleBottom();
  // One step is the visible band's height, at least 1; PageDown (+1) lowers the offset. Lines
  // listed after this line already reflect the new offset.
  offset =
      std::min(std::max(offset - direction * std::max(bottom - top, 1), page.ScrollBound(context_.data)), 0);
  const auto inView = [&](const PageItem& item) {
    return item.fixed || (item.rect.y >= top && item.rect.Bottom() <= bottom);
  };
  const int focused = context_.view.focusCode;
  const std::optional<PageItem> current = ItemOfCode(focused);
  if (current && inView(*current)) return;
  const int fromLine = page.LineOfCode(context_.data, focused);
  int place = 0;
  PageItems line;
  if (fromLine >= 0) {
    page.ListLine(context_, fromLine, ItemNames::kWithout, line);
    // A focus not found in its line counts as place 0.
    place = std::max(PlaceInLine(line, focused), 0);
  }
  const int lines = page.LineCount(context_.data);
  for (int index = 0; index < lines; ++index) {
    line.clear();
    page.ListLine(context_, index, ItemNames::kWithout, line);
    std::erase_if(line, [&](const PageItem& item) { return !Focusable(item) || item.fixed; });
    if (line.empty()) continue;
    const PageItem& item = line[std::min(place, static_cast<int>(line.size()) - 1)];
    if (!inView(item)) continue;
    // Set directly rather than through MoveFocus: the item is already wholly in view, so no scroll
    // is wanted.
    context_.view.focusCode = item.code;
    context_.host.AnnounceFocus(item.code);
    return;
  }
  const PageItems items = FocusableItems();
  // MoveFocus scrolls this end item into view.
  if (!items.empty()) MoveFocus(direction > 0 ? items.back().code : items.front().code);
}

void MainWindowShell::PressFocusedItem(bool onlyToggles) {
  const std::optional<PageItem> item = ItemOfCode(context_.view.focusCode);
  if (!item || (onlyToggles && !Toggles(*item))) return;
  // No redraw here; KeyDown redraws after every key it handles.
  Click(item->code);
}

bool MainWindowShell::KeyDown(int key, KeyModifiers modifiers) {
  MainViewState& view = context_.view;
  if (modifiers.control) {
    if (key >= kKeyDigit1 && key < kKeyDigit1 + kPageCount) {
      ShowPageByKeyboard(key - kKeyDigit1);
    } else if (key == kKeyTab) {
      // Adding kPageCount - 1 modulo kPageCount steps back one page: Ctrl+Shift+Tab on page 0
      // shows page 5.
      ShowPageByKeyboard((view.page + (modifiers.shift ? kPageCount - 1 : 1)) % kPageCount);
    } else {
      // With Control held, any other key is left unhandled: no state changes and no redraw.
      return false;
    }
  } else {
    switch (key) {
      case kKeyTab:
        MoveFocusInOrder(modifiers.shift ? -1 : 1, true);
        break;
      case kKeyLeft:
      case kKeyRight:
        MoveFocusInOrder(key == kKeyLeft ? -1 : 1, false);
        break;
      case kKeyUp:
      case kKeyDown:
        MoveFocusByLine(key == kKeyUp ? -1 : 1);
        break;
      case kKeyHome:
      case kKeyEnd: {
        const PageItems items = FocusableItems();
        if (!items.empty()) MoveFocus(key == kKeyHome ? items.front().code : items.back().code);
        break;
      }
      case kKeyPageUp:
      case kKeyPageDown:
        ScrollPageByKeyboard(key == kKeyPageUp ? -1 : 1);
        break;
      case kKeyEnter:
      case kKeySpace:
        PressFocusedItem(key == kKeySpace);
        break;
      case kKeyDelete:
        // Only page codes can be deleted; the page decides what the focused code's row holds.
        if (view.focusCode >= kFirstPageCode) CurrentPage().DeleteRow(context_, view.focusCode);
        break;
      default:
        return false;
    }
  }
  // Any handled key shows the focus mark; a mouse press clears it in LeftButtonDown.
  view.focusShown = true;
  context_.host.Redraw();
  return true;
}

void MainWindowShell::ShowFocusMark(bool shown) {
  // A redraw happens only when the state actually changes.
  if (context_.view.focusShown == shown) return;
  context_.view.focusShown = shown;
  context_.host.Redraw();
}

void MainWindowShell::ClickItem(int code) {
  // Code 0 (nothing) and negative codes are ignored.
  if (code < kHitFirstTab) return;
  Click(code);
  context_.host.Redraw();
}

void MainWindowShell::DrawFocus(Canvas& canvas) const {
  if (!context_.view.focusShown) return;
  const std::optional<PageItem> item = ItemOfCode(context_.view.focusCode);
  // The mark is drawn only for an item found on the current page, so the tab codes get none.
  if (item) DrawFocusMark(*item, CurrentPage().ScrolledTop(), canvas);
}

}  // namespace tockle
