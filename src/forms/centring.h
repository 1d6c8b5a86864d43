// Where a dialog or message box goes: centred over its owner, kept inside the work area.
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

// A window larger than the work area keeps its top-left corner inside it, so its caption stays reachable.
ScreenRect CentreOverOwner(const ScreenRect& window, const ScreenRect& owner, const ScreenRect& workArea);

}  // namespace tockle
