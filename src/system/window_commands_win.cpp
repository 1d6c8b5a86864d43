// Show, hide and close of the main window, with "显示" remembering the choice across starts.
#include "system/window_commands_win.h"

#include "core/settings.h"
#include "core/settings_keys.h"
#include "forms/message_box_placement_win.h"

namespace tockle {

namespace {

HWND escapeTarget = nullptr;

LRESULT CALLBACK EscapeKeyHook(int code, WPARAM wParam, LPARAM lParam) noexcept {
  // Only while the main window is active: Esc in a message box or an editor belongs to that window.
  if (code == HC_ACTION && wParam == VK_ESCAPE && escapeTarget && GetActiveWindow() == escapeTarget) {
    const bool keyDown = (lParam & (1u << 31)) == 0;
    if (keyDown) PostMessageW(escapeTarget, kEscapePressed, 0, 0);
    return 1;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

bool CatchEscapeKey(WindowHooks& hooks, HWND window) {
  escapeTarget = window;
  return hooks.AddThreadHook(WH_KEYBOARD, EscapeKeyHook);
}

void StopCatchingEscapeKey(WindowHooks& hooks) {
  hooks.RemoveAll();
  escapeTarget = nullptr;
}

bool WindowCommands::Run(WORD command) {
  switch (command) {
    case kCommandShow:
      Show();
      return true;
    case kCommandHide:
      Hide();
      return true;
    case kCommandClose:
      Close();
      return true;
    default:
      return false;
  }
}

void WindowCommands::Show() {
  OpenIcon(window_);
  SetForegroundWindow(window_);
  FlashFiveTimes(window_);
  ApplyTrayOption();
  WriteWindowShown(file_, true);
  HWND order = OptionOn(settings_, kOptionTopmost) ? HWND_TOPMOST : HWND_NOTOPMOST;
  SetWindowPos(window_, order, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
}

void WindowCommands::Hide() {
  ShowWindow(window_, SW_HIDE);
  WriteWindowShown(file_, false);
}

void WindowCommands::Close() { PostMessageW(window_, WM_CLOSE, 0, 0); }

void WindowCommands::ApplyTrayOption() {
  if (OptionOn(settings_, kOptionTrayIcon)) {
    tray_.Show();
  } else {
    tray_.Hide();
  }
}

}  // namespace tockle
