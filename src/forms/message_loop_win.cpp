// GetMessageW loops with IsDialogMessageW so Tab and the arrow keys move between controls.
#include "forms/message_loop_win.h"

namespace tockle {

namespace {

void Dispatch(MSG& message) {
  HWND active = GetActiveWindow();
  if (active && IsDialogMessageW(active, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

void RunMessageLoop(HWND mainWindow) {
  MSG message;
  while (IsWindow(mainWindow) && GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
}

void ProcessPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(message);
  }
}

}  // namespace tockle
