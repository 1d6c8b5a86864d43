// Win32 controls created by kind, sized in layout units, with the form's font.
#include "forms/controls_win.h"

#include <commctrl.h>

#include "forms/form_win.h"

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

// A control's place in layout units, kept with the control for as long as it lives. A
// drop-down list's window is its open height; `closedHeight` is what the closed box shows.
struct RememberedPlace {
  ControlPlace place;
  int closedHeight = 0;
};

constexpr UINT_PTR kPlaceSubclassId = 2;
constexpr wchar_t kPlaceProperty[] = L"TockleLayoutPlace";

// The place is found through a window property and freed with the control.
LRESULT CALLBACK KeepsItsPlace(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR data) noexcept {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, &KeepsItsPlace, kPlaceSubclassId);
    RemovePropW(control, kPlaceProperty);
    delete reinterpret_cast<RememberedPlace*>(data);
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

void RememberPlace(HWND control, const RememberedPlace& place) {
  if (auto* kept = static_cast<RememberedPlace*>(GetPropW(control, kPlaceProperty))) {
    *kept = place;
    return;
  }
  auto* kept = new RememberedPlace(place);
  if (!SetWindowSubclass(control, &KeepsItsPlace, kPlaceSubclassId, reinterpret_cast<DWORD_PTR>(kept))) {
    delete kept;
    return;
  }
  SetPropW(control, kPlaceProperty, kept);
}

const RememberedPlace* PlaceOf(HWND control) {
  return static_cast<const RememberedPlace*>(GetPropW(control, kPlaceProperty));
}

RECT PixelPlace(ControlPlace place, const ScaleFactors& scale) {
  const int left = UnitsToPixels(place.x, scale.x);
  const int top = UnitsToPixels(place.y, scale.y);
  return {left, top, left + UnitsToPixels(place.width, scale.x), top + UnitsToPixels(place.height, scale.y)};
}

HWND CreateChild(HWND form, const wchar_t* windowClass, int id, std::wstring_view text, DWORD style,
                 DWORD exStyle, ControlPlace place, HFONT font) {
  InitCommonControlsOnce();
  const std::wstring caption(text);
  const RECT bounds = PixelPlace(place, Form::ScaleOf(form));
  HWND control =
      CreateWindowExW(exStyle, windowClass, caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                      bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, form,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!control) return control;
  RememberPlace(control, RememberedPlace{place});
  if (font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// A combo box's window height is its open height; the closed box follows its item height,
// which is set so that the box comes out `closedHeight` pixels high.
void FitClosedHeight(HWND list, int closedHeight) {
  RECT closed{};
  GetWindowRect(list, &closed);
  const LRESULT fieldHeight = SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  const LONG wanted = fieldHeight + closedHeight - (closed.bottom - closed.top);
  if (fieldHeight > 0 && wanted > 0) SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), wanted);
}

bool IsUpDown(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return lstrcmpiW(name, UPDOWN_CLASSW) == 0;
}

void PlaceControl(HWND control, const ScaleFactors& previous, const ScaleFactors& scale) {
  const RememberedPlace* remembered = PlaceOf(control);
  RECT bounds{};
  if (remembered) {
    bounds = PixelPlace(remembered->place, scale);
  } else {
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
    const ScreenRect rescaled =
        RescaleRect({bounds.left, bounds.top, bounds.right, bounds.bottom}, previous, scale);
    bounds = {rescaled.left, rescaled.top, rescaled.right, rescaled.bottom};
  }
  // A drop-down list drops by its window height less its closed height at the moment it is
  // sized: fitted first, it drops as far at every scale as a new one does.
  if (remembered && remembered->closedHeight > 0)
    FitClosedHeight(control, UnitsToPixels(remembered->closedHeight, scale.y));
  SetWindowPos(control, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
               bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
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

UniqueFont CreateControlFont(std::wstring_view spec, const ScaleFactors& scale) {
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
  return UniqueFont(CreateFontW(FontHeightPixels(points, scale.y), 0, 0, 0,
                                style == 1 ? kBoldWeight : kRegularWeight, FALSE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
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
  RememberPlace(list, RememberedPlace{open, place.height});
  // Sized again once fitted, so that it drops by its open height less its closed height,
  // as it does when laid out again at another scale.
  const ScaleFactors scale = Form::ScaleOf(form);
  FitClosedHeight(list, UnitsToPixels(place.height, scale.y));
  SetWindowPos(list, nullptr, 0, 0, UnitsToPixels(open.width, scale.x), UnitsToPixels(open.height, scale.y),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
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

void RememberPlace(HWND control, ControlPlace place) { RememberPlace(control, RememberedPlace{place}); }

void LayOutControls(HWND form, const ScaleFactors& previous, const ScaleFactors& scale) {
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    PlaceControl(child, previous, scale);
  // An up-down beside its box narrows the box it stands in; both were just put back to
  // their places as created, so the up-down takes its box again as it did then.
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsUpDown(child)) continue;
    const LRESULT buddy = SendMessageW(child, UDM_GETBUDDY, 0, 0);
    if (buddy) SendMessageW(child, UDM_SETBUDDY, static_cast<WPARAM>(buddy), 0);
  }
}

void SetControlsFont(HWND form, HFONT font) {
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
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
  const ScaleFactors scale = Form::ScaleOf(form);
  for (const Label& label : labels_) {
    RECT bounds{UnitsToPixels(label.place.x, scale.x), UnitsToPixels(label.place.y, scale.y),
                UnitsToPixels(label.place.x + label.place.width, scale.x),
                UnitsToPixels(label.place.y + label.place.height, scale.y)};
    DrawTextW(dc, label.text.c_str(), static_cast<int>(label.text.size()), &bounds,
              DT_LEFT | DT_NOPREFIX | DT_NOCLIP);
  }
  SelectObject(dc, previousFont);
  EndPaint(form, &paint);
}

}  // namespace tockle
