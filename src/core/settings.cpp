// The options: each text is a state character, "|" and the label, so the
// settings page draws straight from the stored texts.
#include "core/settings.h"

#include <array>
#include <string_view>

#include "core/gbk_text.h"

namespace tockle {
namespace {

// Each text is the state digit, a bar and the label, in OptionIndex order; BuiltInOptionText
// converts them to GBK, the form the options are kept and stored in.
constexpr std::array<std::u16string_view, kOptionCount> kBuiltInTexts = {
    u"1|在所有窗口前面", u"0|开机启动软件",     u"1|显示任务栏小图标",       u"1|保存窗口位置与大小",
    u"0|功能选择在下面", u"0|点关闭按钮为隐藏", u"0|每次开软件联网校对时间", u"1|睡眠时唤醒电脑响铃",
};

constexpr std::u16string_view kAddingFailedLine = u"增加开机启动失败";
constexpr std::u16string_view kRemovingFailedLine = u"清除开机启动失败";
constexpr std::u16string_view kAutostartAdvice =
    u"如果杀毒软件拦截，请允许通过\r\n"
    u"如果是WIN7或者以上系统，请用\r\n"
    u"管理员方式打开本软件后，再设置。\r\n"
    u"正常使用软件时不可以用管理员方式打开";

constexpr std::u16string_view kStillHereText = u"Tockle并没有关闭，还在这里，点击它立即显示。";

// Success is judged only by whether the shortcut exists afterwards.
bool SwitchAutostart(bool wasOn, SettingsHost& host) {
  // Turning off deletes only a shortcut that exists; turning on creates one without checking
  // first.
  if (wasOn) {
    if (host.AutostartShortcutExists()) host.DeleteAutostartShortcut();
  } else {
    host.CreateAutostartShortcut();
  }
  // Success means the shortcut's presence flipped: present after turning on, absent after turning
  // off.
  if (host.AutostartShortcutExists() != wasOn) return true;
  host.ShowError(kAutostartFailureCaption, AutostartFailureText(wasOn));
  return false;
}

void SwitchTrayIcon(bool wasOn, AppSettings& settings, DataFile& file, SettingsHost& host) {
  if (!wasOn) {
    host.AddTrayIcon();
    return;
  }
  host.RemoveTrayIcon();
  // Hiding on close without a tray icon would leave no way back to the window.
  if (!OptionOn(settings, kOptionCloseHides)) return;
  // ToggleOption writes only the option it toggles, so this second option is written here.
  SetOptionState(settings, kOptionCloseHides, false);
  WriteOptionText(file, kOptionCloseHides, settings.options[kOptionCloseHides]);
}

}  // namespace

std::u16string AutostartFailureText(bool removing) {
  std::u16string text(removing ? kRemovingFailedLine : kAddingFailedLine);
  text += u"\r\n";
  text += kAutostartAdvice;
  return text;
}

bool IsOptionIndex(int index) { return index >= 0 && index < kOptionCount; }

std::string BuiltInOptionText(int index) {
  return IsOptionIndex(index) ? Utf16ToGbk(kBuiltInTexts[index]) : std::string();
}

AppSettings BuiltInSettings() {
  AppSettings settings;
  for (int i = 0; i < kOptionCount; ++i) settings.options[i] = BuiltInOptionText(i);
  return settings;
}

bool OptionOn(const AppSettings& settings, int index) {
  if (!IsOptionIndex(index)) return false;
  const std::string& text = settings.options[index];
  // Only the first byte is tested: "0|..." is off, while "1|..." or any other start is on.
  return text.empty() || text.front() != '0';
}

void SetOptionState(AppSettings& settings, int index, bool on) {
  if (!IsOptionIndex(index)) return;
  // The first character may be a double-byte one: replace it whole.
  std::string& text = settings.options[index];
  const std::size_t firstLength =
      text.empty() ? 0 : (IsGbkLeadByte(static_cast<unsigned char>(text[0])) && text.size() > 1 ? 2 : 1);
  text.replace(0, firstLength, 1, on ? '1' : '0');
}

void LoadSettings(AppSettings& settings, const DataFileSnapshot& file) {
  for (int i = 0; i < kOptionCount; ++i) {
    settings.options[i] = CutToBytes(ReadOptionText(file, i, BuiltInOptionText(i)), kOptionBytes);
  }
}

bool ToggleOption(AppSettings& settings, int index, DataFile& file, SettingsHost& host) {
  if (!IsOptionIndex(index)) return false;
  const bool wasOn = OptionOn(settings, index);
  // The effect runs before the state flips, so a failed autostart switch returns with the text and
  // the file unchanged; the topmost and tray effects report no failure.
  switch (index) {
    case kOptionTopmost:
      host.InvertTopmost();
      break;
    case kOptionAutostart:
      if (!SwitchAutostart(wasOn, host)) return false;
      break;
    case kOptionTrayIcon:
      SwitchTrayIcon(wasOn, settings, file, host);
      break;
    default:
      break;
  }
  // The new state comes from wasOn, read before the effect, so SwitchTrayIcon's change to the
  // close option leaves this index's flip unaffected.
  SetOptionState(settings, index, !wasOn);
  WriteOptionText(file, index, settings.options[index]);
  return true;
}

void PressCloseButton(const AppSettings& settings, SettingsHost& host) {
  if (!OptionOn(settings, kOptionCloseHides)) {
    host.CloseMainWindow();
    return;
  }
  // The icon is first set to match its option; the balloon below may then bring it back.
  if (OptionOn(settings, kOptionTrayIcon)) {
    host.AddTrayIcon();
  } else {
    host.RemoveTrayIcon();
  }
  host.HideMainWindow();
  // Shows the icon again even with the tray option off: it is the only way back to the window.
  host.ShowTrayBalloon(kStillHereText);
}

void PressEscape(const AppSettings& settings, SettingsHost& host) {
  if (OptionOn(settings, kOptionTrayIcon)) {
    host.HideMainWindow();
    return;
  }
  PressCloseButton(settings, host);
}

bool ShowWindowAtStart(const AppSettings& settings, const DataFileSnapshot& file) {
  return ReadWindowShown(file) || !OptionOn(settings, kOptionTrayIcon);
}

}  // namespace tockle
