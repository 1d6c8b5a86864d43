// The modal behaviour the editor dialogs share.
#include "editors/editor_dialog_win.h"

#include <string>
#include <utility>

#include "editors/name_rules.h"
#include "forms/centring.h"
#include "forms/screen_geometry_win.h"
#include "forms/wide_text_win.h"

namespace tockle {
namespace {

// The caption of every message box an editor shows.
constexpr wchar_t kCaption[] = L"Tockle";
constexpr wchar_t kEditorIcon[] = L"ICON_DR1";
constexpr wchar_t kControlFont[] = L"Microsoft YaHei,9,0";

// A form is no dialog: back from a message box it would keep the focus itself,
// leaving the keys with no control, so the control that had it gets it back.
int MessageBoxKeepingFocus(HWND owner, std::u16string_view text, UINT type) {
  // The focus is read before the message box takes it.
  HWND focus = GetFocus();
  const int answer = MessageBoxW(owner, Wide(text).c_str(), kCaption, type);
  // IsWindow skips a control destroyed while the box was up, and IsChild keeps the focus from
  // being handed to a window outside this dialog.
  if (IsWindow(focus) && IsChild(owner, focus)) SetFocus(focus);
  return answer;
}

}  // namespace

void EditorDialog::ShowError(std::u16string_view text) {
  MessageBoxKeepingFocus(Handle(), text, MB_OK | MB_ICONERROR);
}

bool EditorDialog::AskYesNo(std::u16string_view text) {
  // MB_DEFBUTTON2 makes No the button Enter presses, so only an explicit Yes returns true.
  return MessageBoxKeepingFocus(Handle(), text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

bool EditorDialog::CreateEditorWindow(HWND owner, const wchar_t* className, std::wstring caption, int width,
                                      int height) {
  FormSpec spec;
  spec.className = className;
  spec.caption = std::move(caption);
  spec.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  spec.exStyle = WS_EX_CONTROLPARENT;
  spec.width = width;
  spec.height = height;
  spec.owner = owner;
  spec.iconName = kEditorIcon;
  if (!Form::Create(spec)) return false;
  // The control font is made at the scale of the window just created.
  font_ = CreateControlFont(kControlFont, Scale());
  return true;
}

void EditorDialog::OnScaleChanged(const ScaleFactors& previous, const RECT& suggested) {
  // font_ is replaced only after every control has been switched to the new font, so no control is
  // left using the old one. Form then lays the controls out at the new scale.
  UniqueFont font = CreateControlFont(kControlFont, Scale());
  SetControlsFont(Handle(), font.Get());
  font_ = std::move(font);
  Form::OnScaleChanged(previous, suggested);
}

void EditorDialog::Run(HWND firstFocus) {
  HWND owner = GetWindow(Handle(), GW_OWNER);
  if (owner) {
    // The dialog is placed before it is shown. SWP_NOSIZE keeps its size and SWP_NOACTIVATE leaves
    // activation to ShowModal.
    const ScreenRect place = CentreOverOwner(WindowBounds(Handle()), WindowBounds(owner), WorkAreaOf(owner));
    SetWindowPos(Handle(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  firstFocus_ = firstFocus;
  // The focus can only be given once the dialog is shown and active.
  PostMessageW(Handle(), kFocusMessage, 0, 0);
  ShowModal();
}

void EditorDialog::Finish(EditorOutcome outcome) {
  // kStayOpen leaves the window and its contents as they are.
  if (outcome == EditorOutcome::kClose) DestroyWindow(Handle());
}

LRESULT EditorDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Notifications from controls carry the control's handle in lParam. Those are offered to
  // OnControl first, and only unhandled ones reach the cases below.
  if (message == WM_COMMAND && lParam != 0 && OnControl(LOWORD(wParam), HIWORD(wParam))) return 0;
  switch (message) {
    case kFocusMessage:
      SetFocus(firstFocus_);
      return 0;
    case DM_GETDEFID:
      // Tells the dialog manager which button is the default, with DC_HASDEFID in the high word.
      return MAKELRESULT(defaultButton_, DC_HASDEFID);
    case WM_COMMAND:
      // Esc comes as IDCANCEL and closes the window with no save.
      if (LOWORD(wParam) == IDCANCEL) {
        DestroyWindow(Handle());
        return 0;
      }
      if (LOWORD(wParam) == IDOK) {
        SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(defaultButton_, BN_CLICKED), 0);
        return 0;
      }
      break;
    case WM_PAINT:
      // Labels have no windows of their own; they are drawn here with the current control font.
      labels_.Paint(Handle(), font_.Get());
      return 0;
    default:
      break;
  }
  return DefaultProcessing(message, wParam, lParam);
}

void KeepNumberBoxInRange(HWND box, HWND upDown, NumberRange range) {
  const std::u16string typed = Utf16(ControlText(box));
  SetUpDownPosition(upDown, NumberBoxValue(typed, range));
  const std::u16string shown = NumberBoxText(typed, range);
  // The box is rewritten only when its text differs, so the caret stays put while the user types a
  // valid number.
  if (shown == typed) return;
  SetControlText(box, Wide(shown));
  // Replacing the text moves the caret to the start, so it is put back at the end of the new text.
  SendMessageW(box, EM_SETSEL, shown.size(), shown.size());
}

void KeepNameFitting(HWND box) {
  const std::u16string typed = Utf16(ControlText(box));
  const std::u16string_view fitting = NameThatFits(typed);
  // The same length as typed means nothing had to be cut.
  if (fitting.size() == typed.size()) return;
  // The beep tells the user the extra characters were refused.
  MessageBeep(MB_OK);
  SetControlText(box, Wide(fitting));
  SendMessageW(box, EM_SETSEL, fitting.size(), fitting.size());
}

void FillEmptyNumberBox(HWND box, NumberRange range) {
  // Only an empty box is filled; any other text is left to KeepNumberBoxInRange.
  if (GetWindowTextLengthW(box) == 0) SetControlText(box, std::to_wstring(range.lowest));
}

}  // namespace tockle
