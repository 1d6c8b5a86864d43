// A rectangle in screen pixels, as Windows reports window and work-area bounds.
#pragma once

namespace tockle {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const ScreenRect&) const = default;
};

}  // namespace tockle
