// Scaling between layout units and pixels.
#include "forms/scaling.h"

#include <cmath>

namespace tockle {

namespace {

constexpr double kPointsPerInch = 72.0;

}  // namespace

ScaleFactors ScaleFromDpi(int dpiX, int dpiY) {
  // A screen that reports no DPI is drawn unscaled rather than collapsed to nothing.
  const double layoutDpi = kLayoutDpi;
  // At 144 DPI the factor is 144 / 96 = 1.5; a zero or negative DPI gives 1.0 on that axis only.
  return {dpiX > 0 ? dpiX / layoutDpi : 1.0, dpiY > 0 ? dpiY / layoutDpi : 1.0};
}

int DpiOfFactor(double factor) { return static_cast<int>(std::lround(factor * kLayoutDpi)); }

int UnitsToPixels(int units, double factor) { return static_cast<int>(std::lround(units * factor)); }

// The factor must not be zero; ScaleFromDpi never returns one.
int PixelsToUnits(int pixels, double factor) { return static_cast<int>(std::lround(pixels / factor)); }

int FontHeightPixels(int points, double factorY) {
  // Points are 1/72 inch: 9 points at factor 1.5 give 9 * 96 * 1.5 / 72 = 18, returned as -18.
  return -static_cast<int>(std::lround(points * kLayoutDpi * factorY / kPointsPerInch));
}

int RescalePixels(int pixels, double from, double to) {
  // Rounding happens at both steps: 290 pixels at 1.5 become 193 units, and 193 units at 1.25
  // become 241 pixels.
  return UnitsToPixels(PixelsToUnits(pixels, from), to);
}

ScreenRect RescaleRect(const ScreenRect& rect, const ScaleFactors& from, const ScaleFactors& to) {
  const int left = RescalePixels(rect.left, from.x, to.x);
  const int top = RescalePixels(rect.top, from.y, to.y);
  // The far edges are the rescaled origin plus the rescaled width and height, not rescaled edges,
  // so the child gets the size a fresh layout gives it.
  return {left, top, left + RescalePixels(rect.Width(), from.x, to.x),
          top + RescalePixels(rect.Height(), from.y, to.y)};
}

}  // namespace tockle
