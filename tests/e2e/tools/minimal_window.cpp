// The smallest static Win32 window of Tockle's size and style: the yardstick against which
// scripts/measure_startup.sh compares Tockle's start-up time and memory.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"TockleMinimalWindow";
// Sizes in pixels, passed unscaled to CreateWindowExW.
constexpr int kWidth = 193;
constexpr int kHeight = 318;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      // A system colour index plus one, cast to HBRUSH, is the Win32 convention for that colour's
      // brush, so no brush is created or freed.
      FillRect(dc, &paint.rcPaint, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      // GetMessageW returns 0 for the posted WM_QUIT, which ends the loop below and the process
      // with it.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  // Redraws the whole client area when the width or height changes.
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  if (!RegisterClassW(&windowClass)) return 1;
  // WS_POPUP with WS_BORDER gives a bordered window with no caption. WS_EX_TOOLWINDOW keeps it off
  // the taskbar.
  HWND window =
      CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, L"minimal", WS_POPUP | WS_BORDER, 100,
                      100, kWidth, kHeight, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOW);
  MSG message;
  // GetMessageW returns -1 on error, so "> 0" ends the loop on an error as well as on WM_QUIT.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
