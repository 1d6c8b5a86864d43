// Win32 controls created by kind, sized in layout units, with the form's font.
#include "forms/controls_win.h"

#include <commctrl.h>

#include "forms/screen_scale_win.h"

namespace tockle {
namespace {

constexpr int kBoldWeight = 700;
constexpr int kRegularWeight = 400;

// The common controls are set up before the first control, not the first form: the main
// window has none, and a start that shows only it need not load the library.
void InitCommonControlsOnce() {
  static const bool done = [] {
    INITCOMMONCONTROLSEX controls{sizeof(controls),
                                  ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)done;
}

HWND CreateChild(HWND form, const wchar_t* windowClass, int id, std::wstring_view text, DWORD style,
                 DWORD exStyle, ControlPlace place, HFONT font) {
  InitCommonControlsOnce();
  const std::wstring caption(text);
  HWND control =
      CreateWindowExW(exStyle, windowClass, caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                      ScaleX(place.x), ScaleY(place.y), ScaleX(place.width), ScaleY(place.height), form,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (control && font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// The dialog loop turns arrow keys into moves between controls unless the focused
// control asks for them; a focused up-down has to, or its arrow keys would do nothing.
constexpr UINT_PTR kUpDownSubclassId = 1;

LRESULT CALLBACK UpDownWantsArrows(HWND upDown, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR) noexcept {
  if (message == WM_GETDLGCODE) return DefSubclassProc(upDown, message, wParam, lParam) | DLGC_WANTARROWS;
  if (message == WM_NCDESTROY) RemoveWindowSubclass(upDown, &UpDownWantsArrows, kUpDownSubclassId);
  return DefSubclassProc(upDown, message, wParam, lParam);
}

}  // namespace

UniqueFont CreateControlFont(std::wstring_view spec) {
  const std::size_t firstComma = spec.find(L',');
  const std::wstring face(spec.substr(0, firstComma));
  int points = 9;
  int style = 0;
  if (firstComma != std::wstring_view::npos) {
    const std::wstring rest(spec.substr(firstComma + 1));
    points = _wtoi(rest.c_str());
    const std::size_t secondComma = rest.find(L',');
    if (secondComma != std::wstring::npos) style = _wtoi(rest.c_str() + secondComma + 1);
  }
  const WindowDc screen(nullptr);
  const int height = -MulDiv(points, GetDeviceCaps(screen.Get(), LOGPIXELSY), 72);
  return UniqueFont(CreateFontW(height, 0, 0, 0, style == 1 ? kBoldWeight : kRegularWeight, FALSE, FALSE,
                                FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

HWND CreateButton(HWND form, int id, std::wstring_view text, ControlPlace place, HFONT font) {
  return CreateChild(form, WC_BUTTONW, id, text, BS_PUSHBUTTON, 0, place, font);
}

HWND CreateCheckBox(HWND form, int id, std::wstring_view text, ControlPlace place, HFONT font) {
  return CreateChild(form, WC_BUTTONW, id, text, BS_AUTOCHECKBOX, 0, place, font);
}

HWND CreateOptionButton(HWND form, int id, std::wstring_view text, ControlPlace place, HFONT font,
                        bool firstOfGroup) {
  return CreateChild(form, WC_BUTTONW, id, text, BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP : 0), 0, place,
                     font);
}

HWND CreateTextBox(HWND form, int id, std::wstring_view text, ControlPlace place, HFONT font) {
  return CreateChild(form, WC_EDITW, id, text, ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE, place, font);
}

void LimitText(HWND box, int characters) { SendMessageW(box, EM_LIMITTEXT, characters, 0); }

HWND CreateDropDownList(HWND form, int id, ControlPlace place, int openHeight, HFONT font) {
  // A combo box's window height is its open height; the closed box follows its item height.
  ControlPlace open = place;
  open.height = openHeight;
  HWND list = CreateChild(form, WC_COMBOBOXW, id, L"", CBS_DROPDOWNLIST | WS_VSCROLL, 0, open, font);
  if (!list) return list;
  RECT closed{};
  GetWindowRect(list, &closed);
  const LRESULT fieldHeight = SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  const LONG wanted = fieldHeight + ScaleY(place.height) - (closed.bottom - closed.top);
  if (fieldHeight > 0 && wanted > 0) SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), wanted);
  return list;
}

void SetListItems(HWND list, const std::vector<std::u16string>& items) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (const std::u16string& item : items) {
    const std::wstring text(item.begin(), item.end());
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

int ListSelection(HWND list) {
  const LRESULT position = SendMessageW(list, CB_GETCURSEL, 0, 0);
  return position == CB_ERR ? kNothingChosen : static_cast<int>(position);
}

void SetListSelection(HWND list, int position) { SendMessageW(list, CB_SETCURSEL, position, 0); }

HWND CreateDateTimeField(HWND form, int id, ControlPlace place, HFONT font, std::wstring_view format,
                         const SYSTEMTIME& earliest, const SYSTEMTIME& latest) {
  HWND field = CreateChild(form, DATETIMEPICK_CLASSW, id, L"", DTS_UPDOWN, 0, place, font);
  if (!field) return field;
  const std::wstring pattern(format);
  SendMessageW(field, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(pattern.c_str()));
  const SYSTEMTIME range[2] = {earliest, latest};
  SendMessageW(field, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range));
  return field;
}

SYSTEMTIME DateTimeFieldTime(HWND field) {
  SYSTEMTIME time{};
  SendMessageW(field, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
  return time;
}

void SetDateTimeFieldTime(HWND field, const SYSTEMTIME& time) {
  SendMessageW(field, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

HWND CreateUpDown(HWND form, int id, ControlPlace place, UpDownRange range) {
  const DWORD style =
      UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_SETBUDDYINT | UDS_NOTHOUSANDS | (range.wraps ? UDS_WRAP : 0);
  HWND upDown = CreateChild(form, UPDOWN_CLASSW, id, L"", style, 0, place, nullptr);
  SetWindowSubclass(upDown, &UpDownWantsArrows, kUpDownSubclassId, 0);
  SendMessageW(upDown, UDM_SETRANGE32, range.lowest, range.highest);
  SendMessageW(upDown, UDM_SETPOS32, 0, range.start);
  return upDown;
}

void AttachBuddy(HWND upDown, HWND box) {
  SendMessageW(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(box), 0);
  // The box shows the up-down's position from the start.
  SendMessageW(upDown, UDM_SETPOS32, 0, UpDownPosition(upDown));
}

int UpDownPosition(HWND upDown) { return static_cast<int>(SendMessageW(upDown, UDM_GETPOS32, 0, 0)); }

void SetUpDownPosition(HWND upDown, int position) { SendMessageW(upDown, UDM_SETPOS32, 0, position); }

void SetTabStop(HWND control, bool stops) {
  const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
  SetWindowLongPtrW(control, GWL_STYLE, stops ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
}

void StartGroup(HWND control) {
  SetWindowLongPtrW(control, GWL_STYLE, GetWindowLongPtrW(control, GWL_STYLE) | WS_GROUP);
}

bool IsChecked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetChecked(HWND box, bool checked) {
  SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::wstring ControlText(HWND control) {
  const int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
  return text;
}

void SetControlText(HWND control, std::wstring_view text) {
  const std::wstring copy(text);
  SetWindowTextW(control, copy.c_str());
}

void FormLabels::Add(int id, std::wstring text, ControlPlace place) {
  labels_.push_back({id, std::move(text), place});
}

void FormLabels::Paint(HWND form, HFONT font) const {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(form, &paint);
  const HGDIOBJ previousFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  for (const Label& label : labels_) {
    RECT bounds{ScaleX(label.place.x), ScaleY(label.place.y), ScaleX(label.place.x + label.place.width),
                ScaleY(label.place.y + label.place.height)};
    DrawTextW(dc, label.text.c_str(), static_cast<int>(label.text.size()), &bounds,
              DT_LEFT | DT_NOPREFIX | DT_NOCLIP);
  }
  SelectObject(dc, previousFont);
  EndPaint(form, &paint);
}

}  // namespace tockle
