// The main window's shell: turns pointer, wheel and activation events (client
// pixels) into hover, press, scroll and click changes, and paints the window.
#pragma once

#include <cstdint>
#include <optional>

#include "mainwindow/page.h"

namespace tockle {

// The key-state flags that come with a pointer message.
enum PointerKeys : uint32_t {
  kLeftButtonKey = 0x01,
  kRightButtonKey = 0x02,
  kShiftKey = 0x04,
  kControlKey = 0x08,
  kMiddleButtonKey = 0x10,
  kExtraButton1Key = 0x20,
  kExtraButton2Key = 0x40,
};

// Virtual-key numbers of the keys the main window answers.
enum Key : int {
  kKeyTab = 0x09,
  kKeyEnter = 0x0D,
  kKeySpace = 0x20,
  kKeyPageUp = 0x21,
  kKeyPageDown = 0x22,
  kKeyEnd = 0x23,
  kKeyHome = 0x24,
  kKeyLeft = 0x25,
  kKeyUp = 0x26,
  kKeyRight = 0x27,
  kKeyDown = 0x28,
  kKeyDelete = 0x2E,
  kKeyDigit1 = 0x31,
};

struct KeyModifiers {
  bool control = false;
  bool shift = false;
};

class MainWindowShell {
 public:
  MainWindowShell(AppData& data, MainViewState& view, DataFile& file, const Clock& clock,
                  MainWindowHost& host, ScaleFactors scale);

  // The window moved to a display of another DPI: pointer positions and paints follow it.
  void SetScale(ScaleFactors scale);

  int HitTest(int x, int y) const;

  void PointerMove(int x, int y, uint32_t keys);
  void LeftButtonDown(int x, int y);
  void LeftButtonUp(int x, int y);
  void RightButtonDown(int y);
  // Positive delta scrolls up (towards the top of the list).
  void Wheel(int delta);
  void PointerLeft();
  void Activation(bool active);

  void Paint(Canvas& canvas);

  // The keyboard: false for a key the main window leaves alone.
  bool KeyDown(int key, KeyModifiers modifiers);
  // The focus mark follows Windows' convention: shown after keyboard use, hidden after mouse use.
  void ShowFocusMark(bool shown);
  // A click on an item without the pointer, as a screen reader's default action asks.
  void ClickItem(int code);

  // Tabs, clock line and the current page's items, named, in reading order.
  PageItems AccessibleItems() const;
  // The 1-based place of the item of `code` in AccessibleItems, 0 for none.
  int AccessibleChildId(int code) const;
  int FocusedCode() const { return context_.view.focusCode; }
  // Where the current page's scrolled items come out from under its fixed parts.
  int ScrolledTop() const { return CurrentPage().ScrolledTop(); }

 private:
  const Page& CurrentPage() const;
  bool OnSizingEdge(int y) const;
  int LayoutY(int y) const;
  void ResizeBy(int y, uint32_t keys);
  void DragScroll(int y);
  void KeepScrollWithinList();
  void MoveWindowByHeader();
  // "X", "Y" and "H" as the window stands now, when the option asks for it.
  void RememberPlacement();
  int Click(int code);
  void SelectPage(int page);

  // Keyboard focus, in main_window_keyboard.cpp.
  PageItems FocusableItems() const;
  std::optional<PageItem> ItemOfCode(int code) const;
  void MoveFocus(int code);
  void MoveFocusByLine(int direction);
  void MoveFocusInOrder(int direction, bool wrap);
  void ShowPageByKeyboard(int page);
  void ScrollPageByKeyboard(int direction);
  void ScrollIntoView(const PageItem& item);
  int VisibleBottom() const;
  void PressFocusedItem(bool onlyToggles);
  void DrawFocus(Canvas& canvas) const;

  PageContext context_;
  ScaleFactors scale_;
  // Reused for the one line a paint lists to place the focus mark: no allocation per paint.
  mutable PageItems lineScratch_;
};

}  // namespace tockle
