// Show, hide and close of the main window, with "显示" remembering the choice across starts.
#include "system/window_commands_win.h"

#include "core/settings.h"
#include "core/settings_keys.h"
#include "forms/message_box_placement_win.h"

namespace tockle {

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
