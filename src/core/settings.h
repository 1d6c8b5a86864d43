// The eight options: built-in texts, the on test, loading and the toggle with its
// immediate effects.
#pragma once

#include <string>
#include <string_view>

#include "core/app_data.h"
#include "core/data_file.h"
#include "core/settings_host.h"
#include "core/settings_keys.h"

namespace tockle {

enum OptionIndex : int {
  kOptionTopmost = 0,
  kOptionAutostart = 1,
  kOptionTrayIcon = 2,
  kOptionRememberPlacement = 3,
  kOptionTabsBelow = 4,
  kOptionCloseHides = 5,
  kOptionTimeCheck = 6,
  kOptionWakeToRing = 7,
};
inline constexpr int kOptionCount = 8;

// Indexes outside 0..7 name no option: off, never changed, never written.
bool IsOptionIndex(int index);

// The built-in text of option `index`, state digit and label, in GBK.
std::string BuiltInOptionText(int index);
AppSettings BuiltInSettings();

// On unless the text starts with "0"; an empty text counts as on.
bool OptionOn(const AppSettings& settings, int index);

// Puts the state digit in place of the text's first character.
void SetOptionState(AppSettings& settings, int index, bool on);

// Each option from the file, the built-in text when its key is missing, cut to
// the option width.
void LoadSettings(AppSettings& settings, const DataFileSnapshot& file);

// The caption and text of the message box that says the autostart shortcut could not be
// made (or, `removing`, could not be deleted).
inline constexpr std::u16string_view kAutostartFailureCaption = u"Kestrin_Tockle";
std::u16string AutostartFailureText(bool removing);

// Carries out the option's immediate effect, then flips its state and writes its
// key. Returns false, changing and writing nothing, when the effect failed.
[[nodiscard]] bool ToggleOption(AppSettings& settings, int index, DataFile& file, SettingsHost& host);

// The settings page's close button: ends the program, or, with "点关闭按钮为隐藏"
// on, hides the window and leaves a balloon on the tray icon to bring it back.
void PressCloseButton(const AppSettings& settings, SettingsHost& host);

// Esc on the main window: hides it while a tray icon can bring it back; without the
// icon it does what the close button does, so the window never goes where nothing reaches it.
void PressEscape(const AppSettings& settings, SettingsHost& host);

// Whether the load sequence shows the window: as it was last left, but always when there
// is no tray icon to bring a hidden window back.
bool ShowWindowAtStart(const AppSettings& settings, const DataFileSnapshot& file);

}  // namespace tockle
