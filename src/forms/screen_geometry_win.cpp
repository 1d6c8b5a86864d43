// Work area and window bounds from Windows.
#include "forms/screen_geometry_win.h"

namespace tockle {

ScreenRect WorkArea() {
  RECT area;
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
    // The fallback is the primary screen's full pixel size, with its origin at 0,0.
    area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return {area.left, area.top, area.right, area.bottom};
}

ScreenRect WorkAreaOf(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
  // A window off every monitor still gets the nearest one; a failed lookup falls back to the
  // primary work area.
  if (!monitor || !GetMonitorInfoW(monitor, &info)) return WorkArea();
  return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

ScreenRect WindowBounds(HWND window) {
  RECT rect{};
  // When GetWindowRect fails, the rectangle stays zeroed and all four edges come back as 0.
  GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace tockle
