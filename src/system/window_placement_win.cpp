// Work areas by monitor: MonitorFromRect finds the monitor a saved place belongs
// to, or the nearest one when that monitor is gone.
#include "system/window_placement_win.h"

#include <windows.h>

#include "forms/screen_geometry_win.h"

namespace tockle {

ScreenRect MonitorWorkAreas::PrimaryWorkArea() const { return WorkArea(); }

ScreenRect MonitorWorkAreas::WorkAreaNearest(const ScreenRect& rect) const {
  const RECT area{rect.left, rect.top, rect.right, rect.bottom};
  MONITORINFO info{};
  info.cbSize = sizeof info;
  const HMONITOR monitor = MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST);
  if (!monitor || !GetMonitorInfoW(monitor, &info)) return WorkArea();
  return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

}  // namespace tockle
