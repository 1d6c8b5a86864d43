// Centring arithmetic, free of Windows so the edge cases are tested natively.
#include "forms/centring.h"

#include <algorithm>

namespace tockle {

namespace {

int ClampStart(int start, int length, int areaStart, int areaEnd) {
  return std::max(areaStart, std::min(start, areaEnd - length));
}

}  // namespace

ScreenRect CentreOverOwner(const ScreenRect& window, const ScreenRect& owner, const ScreenRect& workArea) {
  const int width = window.Width();
  const int height = window.Height();
  const int left = ClampStart(owner.left + (owner.Width() - width) / 2, width, workArea.left, workArea.right);
  const int top =
      ClampStart(owner.top + (owner.Height() - height) / 2, height, workArea.top, workArea.bottom);
  return {left, top, left + width, top + height};
}

}  // namespace tockle
