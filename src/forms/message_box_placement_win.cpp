// A WH_CBT hook places message boxes: the system-alert WinEvent never fires under Wine, while
// HCBT_ACTIVATE on class "#32770" is seen on Windows and Wine alike.
#include "forms/message_box_placement_win.h"

#include <windows.h>

#include "forms/centring.h"
#include "forms/failure_boundary_win.h"
#include "forms/screen_geometry_win.h"

namespace tockle {

namespace {

// Hook procedures get no context pointer; the hook and the last box placed are per process.
HHOOK placementHook = nullptr;
HWND lastPlacedBox = nullptr;

bool IsMessageBox(HWND window) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  return lstrcmpW(className, L"#32770") == 0;
}

void PlaceBox(HWND box, HWND owner) {
  const ScreenRect placed = CentreOverOwner(WindowBounds(box), WindowBounds(owner), WorkArea());
  SetWindowPos(box, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  OpenIcon(box);
  SetForegroundWindow(box);
  FlashFiveTimes(box);
}

void PlaceActivatedBox(HWND window) {
  HWND owner = GetWindow(window, GW_OWNER);
  // Activation repeats whenever the box regains focus; place each box once.
  if (owner && window != lastPlacedBox && IsMessageBox(window)) {
    lastPlacedBox = window;
    PlaceBox(window, owner);
  }
}

LRESULT CALLBACK PlacementHook(int code, WPARAM wParam, LPARAM lParam) noexcept {
  if (code == HCBT_ACTIVATE) {
    GuardedCall(
        L"placing a message box", [&] { PlaceActivatedBox(reinterpret_cast<HWND>(wParam)); }, [] {});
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
