// The screen's DPI is read once, so that windows laid out earlier agree with those laid
// out later on the same display. The per-window DPI calls arrived with Windows 10 and are
// looked up at run time, so the program still starts without them.
#include "forms/screen_scale_win.h"

#include "core/win_handles_win.h"

namespace tockle {

namespace {

using DpiForWindowCall = UINT(WINAPI*)(HWND);
using WindowAwarenessCall = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
using AwarenessOfContextCall = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);

ScaleFactors ReadScreenScale() {
  const WindowDc screen(nullptr);
  return ScaleFromDpi(GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY));
}

template <typename Call>
Call User32Call(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

// Windows scales what an unaware or system-aware window draws itself; only a per-monitor
// aware window has to follow its monitor.
bool FollowsItsMonitor(HWND window) {
  static const auto windowAwareness = User32Call<WindowAwarenessCall>("GetWindowDpiAwarenessContext");
  static const auto awarenessOf = User32Call<AwarenessOfContextCall>("GetAwarenessFromDpiAwarenessContext");
  if (!windowAwareness || !awarenessOf) return false;
  return awarenessOf(windowAwareness(window)) == DPI_AWARENESS_PER_MONITOR_AWARE;
}

}  // namespace

const ScaleFactors& ScreenScale() {
  static const ScaleFactors scale = ReadScreenScale();
  return scale;
}

int ScaleX(int units) { return UnitsToPixels(units, ScreenScale().x); }
int ScaleY(int units) { return UnitsToPixels(units, ScreenScale().y); }

ScaleFactors WindowScale(HWND window) {
  static const auto dpiForWindow = User32Call<DpiForWindowCall>("GetDpiForWindow");
  if (!window || !dpiForWindow || !FollowsItsMonitor(window)) return ScreenScale();
  const int dpi = static_cast<int>(dpiForWindow(window));
  return dpi > 0 ? ScaleFromDpi(dpi, dpi) : ScreenScale();
}

ScaleFactors ScaleFromDpiMessage(WPARAM wParam) { return ScaleFromDpi(LOWORD(wParam), HIWORD(wParam)); }

}  // namespace tockle
