/*
 * Collects the top-level windows whose class name matches, ignoring case, in one EnumWindows pass,
 * in the order EnumWindows reports them; the callback appends each match to the ClassSearch that
 * the LPARAM carries.
 */
#include "forms/window_list_win.h"

#include <cwchar>

namespace tockle {
namespace {

struct ClassSearch {
  const wchar_t* className;
  std::vector<HWND> found;
};

BOOL CALLBACK KeepIfOfClass(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<ClassSearch*>(context);
  // 256 is the longest class name Windows registers.
  wchar_t name[257] = {};
  if (GetClassNameW(window, name, 257) > 0 && _wcsicmp(name, search.className) == 0)
    search.found.push_back(window);
  // TRUE keeps the enumeration going, so every window is checked.
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindowsOfClass(const wchar_t* className) {
  ClassSearch search{className, {}};
  EnumWindows(KeepIfOfClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace tockle
