// Layout units are 1/96 inch; the DPI of the monitor a window is on turns them into pixels,
// separately in x and y.
#pragma once

#include "forms/screen_rect.h"

namespace tockle {

inline constexpr int kLayoutDpi = 96;

struct ScaleFactors {
  double x = 1.0;
  double y = 1.0;

  bool operator==(const ScaleFactors&) const = default;
};

ScaleFactors ScaleFromDpi(int dpiX, int dpiY);
// The DPI a factor stands for, as Windows' metric calls take it.
int DpiOfFactor(double factor);

// Both round to the nearest integer, halves away from zero, so 193 units at 144 DPI are 290 pixels.
int UnitsToPixels(int units, double factor);
int PixelsToUnits(int pixels, double factor);

// The character height (negative, as CreateFont takes it) of a font of `points` at the factor.
int FontHeightPixels(int points, double factorY);

// A length in pixels at one scale turned into the same layout length at another: through
// layout units, so that a window rescaled ends where one laid out afresh at the new scale would.
int RescalePixels(int pixels, double from, double to);

// A child's place in its parent's client area, rescaled edge by edge from its origin and size.
ScreenRect RescaleRect(const ScreenRect& rect, const ScaleFactors& from, const ScaleFactors& to);

}  // namespace tockle
