// What an option toggle asks of the window system, implemented once for Win32
// and faked in tests.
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
};

}  // namespace tockle
