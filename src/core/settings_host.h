// What the settings page and its option toggles ask of the window system,
// implemented once for Win32 and faked in tests.
#pragma once

#include <string_view>

namespace tockle {

class SettingsHost {
 public:
  virtual ~SettingsHost() = default;
  virtual void InvertTopmost() = 0;
  virtual void CreateAutostartShortcut() = 0;
  virtual void DeleteAutostartShortcut() = 0;
  virtual bool AutostartShortcutExists() = 0;
  virtual void AddTrayIcon() = 0;
  virtual void RemoveTrayIcon() = 0;
  // An error message box owned by the main window.
  virtual void ShowError(std::u16string_view caption, std::u16string_view text) = 0;
  // Puts the tray icon back first when it is not shown.
  virtual void ShowTrayBalloon(std::u16string_view text) = 0;
  // Through the window commands, so the hide is remembered like any other.
  virtual void HideMainWindow() = 0;
  // Ends the program.
  virtual void CloseMainWindow() = 0;
  // Tockle's own help page in the default browser; says so in a message box when it cannot.
  virtual void OpenHelp() = 0;
  // Whether the power plan keeps timers from waking the computer; false when Windows
  // cannot say.
  virtual bool WakeTimersForbidden() = 0;
};

}  // namespace tockle
