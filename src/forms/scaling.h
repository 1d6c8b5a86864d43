// Layout units are 1/96 inch; the screen's DPI turns them into pixels, separately in x and y.
#pragma once

namespace tockle {

struct ScaleFactors {
  double x = 1.0;
  double y = 1.0;
};

ScaleFactors ScaleFromDpi(int dpiX, int dpiY);

// Both round to the nearest integer, halves away from zero, so 193 units at 144 DPI are 290 pixels.
int UnitsToPixels(int units, double factor);
int PixelsToUnits(int pixels, double factor);

}  // namespace tockle
