// What the settings page and its switches do to the window, the tray icon, the
// autostart shortcut and the browser.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/settings_host.h"
#include "system/tray_icon_win.h"

namespace tockle {

class SettingsEffects final : public SettingsHost {
 public:
  // Posted to the main window to show the message boxes asked for meanwhile.
  static constexpr UINT kShowPendingErrors = WM_APP + 9;

  // The executable's folder ends with its separator; the shortcut starts it there.
  SettingsEffects(HWND window, TrayIcon& tray, std::wstring executableFolder, std::wstring executableName);

  // True when the message was ours.
  bool OnMessage(UINT message);

  // At start: a shortcut left pointing at another copy of the program (its folder moved or
  // copied) is pointed at this one; a failure is reported as the switch's are.
  void KeepAutostartOnThisProgram();

  void InvertTopmost() override;
  void CreateAutostartShortcut() override;
  void DeleteAutostartShortcut() override;
  bool AutostartShortcutExists() override;
  void AddTrayIcon() override;
  void RemoveTrayIcon() override;
  void ShowError(std::u16string_view caption, std::u16string_view text) override;
  void ShowTrayBalloon(std::u16string_view text) override;
  void HideMainWindow() override;
  void CloseMainWindow() override;
  void OpenHelp() override;
  bool WakeTimersForbidden() override;

 private:
  struct PendingError {
    std::wstring caption;
    std::wstring text;
  };

  void ShowPendingErrors();

  HWND window_;
  TrayIcon& tray_;
  std::wstring executableFolder_;
  std::wstring executableName_;
  std::vector<PendingError> pendingErrors_;
  // Asked once, when the settings page first shows.
  std::optional<bool> wakeTimersForbidden_;
};

}  // namespace tockle
