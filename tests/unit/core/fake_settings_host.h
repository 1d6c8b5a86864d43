// A settings host that records what was asked of the window system, with a
// shortcut that exists or not and operations on it that work or fail.
#pragma once

#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "core/settings_host.h"

namespace tockle {

// Most host methods push a fixed label onto calls, so a test can compare the whole ordered list of
// what was asked. WakeTimersForbidden records nothing and only returns its field. Apart from
// calls, the only state kept is the shortcut flag and the last error and balloon texts.
class FakeSettingsHost : public SettingsHost {
 public:
  // This is what AutostartShortcutExists reports. Create and delete change it only while
  // shortcutOperationsWork is true, so a failing operation leaves it unchanged and the caller's
  // later existence check sees the failure.
  bool shortcutExists = false;
  bool shortcutOperationsWork = true;
  std::vector<std::string> calls;
  // These hold the last text shown. Each ShowError or ShowTrayBalloon call overwrites its field,
  // and a field stays empty if its method is never called.
  std::u16string errorText;
  std::u16string balloonText;
  bool wakeTimersForbidden = false;

  void InvertTopmost() override { calls.push_back("invert topmost"); }
  void CreateAutostartShortcut() override {
    calls.push_back("create shortcut");
    if (shortcutOperationsWork) shortcutExists = true;
  }
  void DeleteAutostartShortcut() override {
    calls.push_back("delete shortcut");
    if (shortcutOperationsWork) shortcutExists = false;
  }
  bool AutostartShortcutExists() override {
    calls.push_back("shortcut exists?");
    return shortcutExists;
  }
  void AddTrayIcon() override { calls.push_back("add tray icon"); }
  void RemoveTrayIcon() override { calls.push_back("remove tray icon"); }
  void ShowError(std::u16string_view caption, std::u16string_view text) override {
    // The caption goes into the call label as UTF-8, so a test can tell which dialog appeared from
    // calls alone. The body text is kept in errorText.
    calls.push_back("error " + Utf16ToUtf8(caption));
    errorText = text;
  }
  void ShowTrayBalloon(std::u16string_view text) override {
    calls.push_back("balloon");
    balloonText = text;
  }
  void HideMainWindow() override { calls.push_back("hide window"); }
  void CloseMainWindow() override { calls.push_back("close window"); }
  void OpenHelp() override { calls.push_back("open help"); }
  bool WakeTimersForbidden() override { return wakeTimersForbidden; }
};

}  // namespace tockle
