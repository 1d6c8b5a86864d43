// Reads LOGPIXELSX/LOGPIXELSY once: windows laid out earlier must agree with those laid out later.
#include "forms/screen_scale_win.h"

#include <windows.h>

#include "core/win_handles_win.h"

namespace tockle {

namespace {

ScaleFactors ReadScreenScale() {
  const WindowDc screen(nullptr);
  return ScaleFromDpi(GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY));
}

}  // namespace

const ScaleFactors& ScreenScale() {
  static const ScaleFactors scale = ReadScreenScale();
  return scale;
}

int ScaleX(int units) { return UnitsToPixels(units, ScreenScale().x); }
int ScaleY(int units) { return UnitsToPixels(units, ScreenScale().y); }

}  // namespace tockle
