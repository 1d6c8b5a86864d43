// Scaling between layout units and pixels.
#include "forms/scaling.h"

#include <cmath>

namespace tockle {

namespace {

constexpr double kLayoutDpi = 96.0;

}  // namespace

ScaleFactors ScaleFromDpi(int dpiX, int dpiY) {
  // A screen that reports no DPI is drawn unscaled rather than collapsed to nothing.
  return {dpiX > 0 ? dpiX / kLayoutDpi : 1.0, dpiY > 0 ? dpiY / kLayoutDpi : 1.0};
}

int UnitsToPixels(int units, double factor) { return static_cast<int>(std::lround(units * factor)); }

int PixelsToUnits(int pixels, double factor) { return static_cast<int>(std::lround(pixels / factor)); }

}  // namespace tockle
