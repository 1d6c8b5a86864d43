// The main window's shell: turns pointer, wheel and activation events (client
// pixels) into hover, press, scroll and click changes, and paints the window.
#pragma once

#include <cstdint>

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

  PageContext context_;
  ScaleFactors scale_;
};

}  // namespace tockle
