// A WH_CBT hook places message boxes: the system-alert WinEvent never fires under Wine, while
// HCBT_ACTIVATE on class "#32770" is seen on Windows and Wine alike.
#include "forms/message_box_placement_win.h"

#include <windows.h>

#include "forms/centring.h"

namespace tockle {

namespace {

// Hook procedures get no context pointer; the hook and the last box placed are per process.
HHOOK placementHook = nullptr;
HWND lastPlacedBox = nullptr;

ScreenRect ToScreenRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

ScreenRect WorkArea() {
  RECT area;
  if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return ToScreenRect(area);
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

bool IsMessageBox(HWND window) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  return lstrcmpW(className, L"#32770") == 0;
}

void PlaceBox(HWND box, HWND owner) {
  RECT boxRect;
  RECT ownerRect;
  GetWindowRect(box, &boxRect);
  GetWindowRect(owner, &ownerRect);
  const ScreenRect placed = CentreOverOwner(ToScreenRect(boxRect), ToScreenRect(ownerRect), WorkArea());
  SetWindowPos(box, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  OpenIcon(box);
  SetForegroundWindow(box);
  FlashFiveTimes(box);
}

LRESULT CALLBACK PlacementHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    HWND owner = GetWindow(window, GW_OWNER);
    // Activation repeats whenever the box regains focus; place each box once.
    if (owner && window != lastPlacedBox && IsMessageBox(window)) {
      lastPlacedBox = window;
      PlaceBox(window, owner);
    }
  }
  return CallNextHookEx(placementHook, code, wParam, lParam);
}

}  // namespace

void InstallMessageBoxPlacement() {
  if (!placementHook) placementHook = SetWindowsHookExW(WH_CBT, PlacementHook, nullptr, GetCurrentThreadId());
}

void FlashFiveTimes(HWND window) {
  FLASHWINFO flash{sizeof(flash), window, FLASHW_ALL, 5, 100};
  FlashWindowEx(&flash);
}

}  // namespace tockle
