// Reads LOGPIXELSX/LOGPIXELSY once: windows laid out earlier must agree with those laid out later.
#include "forms/screen_scale_win.h"

#include <windows.h>

namespace tockle {

namespace {

ScaleFactors ReadScreenScale() {
  HDC screen = GetDC(nullptr);
  const ScaleFactors scale =
      ScaleFromDpi(GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  return scale;
}

}  // namespace

const ScaleFactors& ScreenScale() {
  static const ScaleFactors scale = ReadScreenScale();
  return scale;
}

int ScaleX(int units) { return UnitsToPixels(units, ScreenScale().x); }
int ScaleY(int units) { return UnitsToPixels(units, ScreenScale().y); }

}  // namespace tockle
