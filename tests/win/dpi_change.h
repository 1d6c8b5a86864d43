// Windows tests of a change of display DPI: the message Windows sends, and what a test
// reads back from the windows afterwards.
#pragma once

#include <windows.h>

#include <vector>

#include "forms/scaling.h"
#include "forms/screen_rect.h"

namespace tockle::test {

// What Windows sends when a window lands on a display of `dpi`: the DPI and where it
// suggests the window should stand.
inline void SendDpiChange(HWND window, int dpi, const RECT& suggested) {
  RECT offered = suggested;
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&offered));
}

// The window's own rectangle rescaled from one DPI to another, moved to (left, top).
inline RECT SuggestedRect(HWND window, int fromDpi, int toDpi, int left, int top) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  const ScaleFactors from = ScaleFromDpi(fromDpi, fromDpi);
  const ScaleFactors to = ScaleFromDpi(toDpi, toDpi);
  return {left, top, left + RescalePixels(bounds.right - bounds.left, from.x, to.x),
          top + RescalePixels(bounds.bottom - bounds.top, from.y, to.y)};
}

inline ScreenRect WindowRectOf(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

// A child's rectangle in its parent's client area.
inline ScreenRect ChildRectOf(HWND child) {
  RECT bounds{};
  GetWindowRect(child, &bounds);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
  return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

inline std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

// The character height of the font a control writes with; 0 without one.
inline int FontHeightOf(HWND control) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  LOGFONTW description{};
  if (!font || !GetObjectW(font, sizeof description, &description)) return 0;
  return description.lfHeight;
}

inline bool IsClass(HWND window, const wchar_t* className) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return lstrcmpiW(name, className) == 0;
}

}  // namespace tockle::test
