// The top-level windows of a class, all in one look.
#pragma once

#include <windows.h>

#include <vector>

namespace tockle {

// One snapshot of the desktop's windows, in z-order. A walk with FindWindowEx asks afresh at
// each step instead: while two windows of the class trade places it can miss one, or visit
// them again and again without end (seen under Wine).
std::vector<HWND> TopLevelWindowsOfClass(const wchar_t* className);

}  // namespace tockle
