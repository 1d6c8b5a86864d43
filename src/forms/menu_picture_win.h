// A menu item's picture made from an icon resource.
#pragma once

#include <windows.h>

#include "core/win_handles_win.h"

namespace tockle {

// The icon drawn over the menu colour, fully opaque: Wine's menus ignore a bitmap's alpha
// and showed the transparent corners black. Empty when the icon cannot be had.
UniqueBitmap MenuPictureFromIcon(const wchar_t* iconName, int size);

}  // namespace tockle
