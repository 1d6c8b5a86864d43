// Work areas by monitor: MonitorFromRect finds the monitor a saved place belongs
// to, or the nearest one when that monitor is gone.
#include "system/window_placement_win.h"

#include <windows.h>

#include "forms/form_win.h"
#include "forms/screen_geometry_win.h"

namespace tockle {

// Reads the scale of the monitor the window is on now, computes the saved place at that scale, and
// moves the window there without sizing it. If the move lands it on a monitor of another scale,
// the place is computed again at the new scale.
void PlaceMainWindow(HWND window, const AppSettings& settings, const DataFile& file) {
  const MonitorWorkAreas screen;
  const ScaleFactors before = Form::ScaleOf(window);
  WindowPlacement placement = RestorePlacement(screen, settings, file, before.x, before.y);
  SetWindowPos(window, nullptr, placement.x, placement.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const ScaleFactors there = Form::ScaleOf(window);
  if (there != before) placement = RestorePlacement(screen, settings, file, there.x, there.y);
  // Only this second call sets the size, so the width and height always come from the scale of the
  // monitor where the window ends up.
  SetWindowPos(window, nullptr, placement.x, placement.y, placement.width, placement.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

ScreenRect MonitorWorkAreas::PrimaryWorkArea() const { return WorkArea(); }

ScreenRect MonitorWorkAreas::WorkAreaNearest(const ScreenRect& rect) const {
  const RECT area{rect.left, rect.top, rect.right, rect.bottom};
  MONITORINFO info{};
  info.cbSize = sizeof info;
  const HMONITOR monitor = MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST);
  // If no monitor is found or its info cannot be read, this returns the same area as
  // PrimaryWorkArea.
  if (!monitor || !GetMonitorInfoW(monitor, &info)) return WorkArea();
  // rcWork leaves out the taskbar and docked toolbars, so a restored window does not open under
  // them.
  return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

}  // namespace tockle
