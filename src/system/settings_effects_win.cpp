// The settings' effects on Windows. Message boxes wait until the click that
// asked for them has been handled: a modal loop inside the button-up handler
// leaves Wine delivering no further clicks to the main window.
#include "system/settings_effects_win.h"

#include "core/settings.h"
#include "forms/wide_text_win.h"
#include "system/autostart_shortcut_win.h"
#include "system/help_page_win.h"
#include "system/wake_timer_policy_win.h"
#include "system/window_commands_win.h"

namespace tockle {
namespace {

// The caption for both help-page error boxes.
constexpr wchar_t kHelpErrorCaption[] = L"Tockle";
constexpr wchar_t kHelpNotWrittenText[] = L"无法打开帮助页面：不能把“Tockle帮助.html”写入临时文件夹。";
// Ends with a line break. OpenHelp puts the page's path between this and kHelpNoBrowserAdvice, so
// the user can find the file.
constexpr wchar_t kHelpNoBrowserText[] = L"无法打开帮助页面：“Tockle帮助.html”已写入\r\n";
constexpr wchar_t kHelpNoBrowserAdvice[] = L"\r\n但没有能打开它的浏览器。请安装浏览器，或直接打开这个文件。";
// Balloons that the settings ask for carry only their text, with this title and this icon.
constexpr wchar_t kNoBalloonTitle[] = L"";
constexpr DWORD kNoBalloonIcon = 0;

}  // namespace

// The tray is held by reference and must outlive this object.
SettingsEffects::SettingsEffects(HWND window, TrayIcon& tray, std::wstring executableFolder,
                                 std::wstring executableName)
    : window_(window),
      tray_(tray),
      executableFolder_(std::move(executableFolder)),
      executableName_(std::move(executableName)) {}

bool SettingsEffects::OnMessage(UINT message) {
  // Any other message goes back to the caller with false.
  if (message != kShowPendingErrors) return false;
  ShowPendingErrors();
  return true;
}

void SettingsEffects::ShowPendingErrors() {
  // A box may run a nested loop that asks for another; take the list first.
  std::vector<PendingError> errors;
  // Errors asked for while a box is open go into the fresh list and come out with the next posted
  // message.
  errors.swap(pendingErrors_);
  for (const PendingError& error : errors) {
    MessageBoxW(window_, error.text.c_str(), error.caption.c_str(), MB_OK | MB_ICONERROR);
  }
}

void SettingsEffects::InvertTopmost() {
  // Reads the current style, so each call flips it. SWP_NOMOVE and SWP_NOSIZE make the zero
  // position and size ignored.
  const bool topmost = (GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  SetWindowPos(window_, topmost ? HWND_NOTOPMOST : HWND_TOPMOST, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
}

void SettingsEffects::CreateAutostartShortcut() {
  tockle::CreateAutostartShortcut(executableFolder_, executableName_);
}

void SettingsEffects::DeleteAutostartShortcut() { tockle::DeleteAutostartShortcut(); }

void SettingsEffects::KeepAutostartOnThisProgram() {
  // Does nothing when autostart is off, since only the shortcut's existence turns autostart on.
  if (!AutostartShortcutExists()) return;
  const std::wstring program = executableFolder_ + executableName_;
  // A target that cannot be read gives an empty path, which never matches, so the shortcut is
  // rewritten.
  if (SamePath(AutostartShortcutTarget(), program)) return;
  CreateAutostartShortcut();
  // CreateAutostartShortcut reports nothing, so the target is read again to learn whether it
  // worked.
  if (SamePath(AutostartShortcutTarget(), program)) return;
  ShowError(kAutostartFailureCaption, AutostartFailureText(false));
}

bool SettingsEffects::AutostartShortcutExists() { return tockle::AutostartShortcutExists(); }

void SettingsEffects::AddTrayIcon() { tray_.Show(); }

void SettingsEffects::RemoveTrayIcon() { tray_.Hide(); }

void SettingsEffects::ShowError(std::u16string_view caption, std::u16string_view text) {
  // The error is queued and shown only when the posted message arrives, after the current handler
  // returns. Two calls post two messages: the first message shows both boxes and the second finds
  // the list empty.
  pendingErrors_.push_back({Wide(caption), Wide(text)});
  PostMessageW(window_, kShowPendingErrors, 0, 0);
}

void SettingsEffects::ShowTrayBalloon(std::u16string_view text) {
  tray_.Balloon(Wide(text), kNoBalloonTitle, kNoBalloonIcon);
}

// Posted, not sent, so the window acts only after the handler in progress returns.
void SettingsEffects::HideMainWindow() { PostMessageW(window_, WM_COMMAND, kCommandHide, 0); }

void SettingsEffects::CloseMainWindow() { PostMessageW(window_, WM_CLOSE, 0, 0); }

bool SettingsEffects::WakeTimersForbidden() {
  // Asked only on the first call, so later changes to the power plan are not seen.
  if (!wakeTimersForbidden_) wakeTimersForbidden_ = PowerPlanAllowsWakeTimers() == false;
  return *wakeTimersForbidden_;
}

void SettingsEffects::OpenHelp() {
  // Every outcome is handled, and only a failure shows a box.
  switch (OpenHelpPage()) {
    case HelpPageOutcome::kOpened:
      return;
    case HelpPageOutcome::kNotWritten:
      ShowError(Utf16(kHelpErrorCaption), Utf16(kHelpNotWrittenText));
      return;
    case HelpPageOutcome::kNoBrowser:
      ShowError(Utf16(kHelpErrorCaption),
                Utf16(std::wstring(kHelpNoBrowserText) + HelpPagePath() + kHelpNoBrowserAdvice));
      return;
  }
}

}  // namespace tockle
