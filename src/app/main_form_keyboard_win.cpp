// The main window's keyboard, focus mark and screen-reader wiring: keys go to the
// shell, Windows' UI state decides the focus mark, readers get the item tree.
#include "app/main_form_win.h"
#include "app/main_window_prompts_win.h"
#include "editors/alarm_editor_rules.h"
#include "editors/dated_entry_editor_rules.h"

namespace tockle {
namespace {

// Above the form's other private messages, which count up from WM_APP + 6.
constexpr UINT kDeleteAlarmMessage = WM_APP + 30;
constexpr UINT kDeleteDatedEntryMessage = WM_APP + 31;

bool KeyHeld(int key) { return GetKeyState(key) < 0; }

}  // namespace

// Posted like the editors: the question's modal loop runs after the key's handling.
void MainForm::DeleteAlarm(int entry) {
  PostMessageW(Handle(), kDeleteAlarmMessage, EntryIdAtPosition(data_, data_.alarms, entry), 0);
}

void MainForm::DeleteDatedEntry(DatedList list, int entry) {
  auto& entries = DatedEntries(data_, list);
  PostMessageW(Handle(), kDeleteDatedEntryMessage, static_cast<WPARAM>(list),
               static_cast<LPARAM>(EntryIdAtPosition(data_, entries, entry)));
}

void MainForm::AnnounceFocus(int code) {
  if (accessibility_) accessibility_->FocusMoved(code);
}

void MainForm::AnnounceToggle(int code) {
  if (accessibility_) accessibility_->Toggled(code);
}

void MainForm::TellReadersOfTheMinute() {
  const int minute = clock_.Now().minute;
  if (minute == clockLineMinute_) return;
  clockLineMinute_ = minute;
  if (accessibility_) accessibility_->ClockLineChanged();
}

bool MainForm::OnKeyboardMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    // Every key comes here, not to the message loop's dialog navigation.
    case WM_GETDLGCODE:
      result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
      return true;
    case WM_KEYDOWN:
      if (!shell_->KeyDown(static_cast<int>(wParam), {KeyHeld(VK_CONTROL), KeyHeld(VK_SHIFT)})) return false;
      SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
      return true;
    // A click gives the window the keyboard and hides the focus mark until a key is used.
    case WM_LBUTTONDOWN:
      if (GetFocus() != Handle()) SetFocus(Handle());
      SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
      return false;
    case WM_UPDATEUISTATE:
      result = DefaultProcessing(message, wParam, lParam);
      shell_->ShowFocusMark((SendMessageW(Handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0);
      return true;
    case WM_SETFOCUS:
      AnnounceFocus(view_.focusCode);
      return false;
    case WM_GETOBJECT:
      result = accessibility_->OnGetObject(wParam, lParam);
      if (result == 0) result = DefaultProcessing(message, wParam, lParam);
      return true;
    case MainWindowAccessibility::kClickItemMessage:
      shell_->ClickItem(static_cast<int>(wParam));
      return true;
    case kDeleteAlarmMessage: {
      const std::optional<AlarmEditorTarget> target =
          AlarmEditorTargetFor(data_, static_cast<uint32_t>(wParam));
      MainWindowPrompts prompts(Handle());
      if (target && target->mode == AlarmEditorMode::kChange)
        static_cast<void>(tockle::DeleteAlarm(data_, file_, *target, prompts));
      Redraw();
      return true;
    }
    case kDeleteDatedEntryMessage: {
      const DatedEntryTarget target{static_cast<DatedList>(wParam), static_cast<uint32_t>(lParam)};
      MainWindowPrompts prompts(Handle());
      if (TargetsAnEntry(data_, target))
        static_cast<void>(tockle::DeleteDatedEntry(data_, file_, target, prompts));
      Redraw();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tockle
