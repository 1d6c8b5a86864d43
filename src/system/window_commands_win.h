// The three window commands of the tray menu, the Esc key and a second start.
#pragma once

#include <windows.h>

#include "core/app_data.h"
#include "core/data_file.h"
#include "forms/window_hooks_win.h"
#include "system/tray_icon_win.h"

namespace tockle {

enum WindowCommand : WORD {
  kCommandShow = 8001,
  kCommandHide = 8002,
  kCommandClose = 8003,
};

// Posted to the main window when Esc goes down while it is the active window.
inline constexpr UINT kEscapePressed = WM_APP + 10;

// Catches Esc for `window` with a keyboard hook on this thread, held by `hooks`. The hook
// procedure has no context of its own, so there is one such window per process; stopping
// forgets it, before the window goes.
bool CatchEscapeKey(WindowHooks& hooks, HWND window);
void StopCatchingEscapeKey(WindowHooks& hooks);

class WindowCommands {
 public:
  WindowCommands(HWND window, TrayIcon& tray, const AppSettings& settings, DataFile& file)
      : window_(window), tray_(tray), settings_(settings), file_(file) {}

  // True when the identifier was one of the three commands.
  bool Run(WORD command);
  void Show();
  void Hide();
  void Close();
  // The tray icon follows its option: added when on, removed when off.
  void ApplyTrayOption();

 private:
  HWND window_;
  TrayIcon& tray_;
  const AppSettings& settings_;
  DataFile& file_;
};

}  // namespace tockle
