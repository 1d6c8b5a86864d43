// Where a dialog or message box goes: centred over its owner, kept inside the work area.
#pragma once

#include "forms/screen_rect.h"

namespace tockle {

// A window larger than the work area keeps its top-left corner inside it, so its caption stays reachable.
ScreenRect CentreOverOwner(const ScreenRect& window, const ScreenRect& owner, const ScreenRect& workArea);

}  // namespace tockle
