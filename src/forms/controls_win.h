// The dialog controls of a form: buttons, check and option buttons, text boxes,
// up-downs with a buddy box, drop-down lists, date-time fields, and labels that
// have no window and are painted by their form.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/win_handles_win.h"
#include "forms/scaling.h"

namespace tockle {

// Where a control goes, in layout units.
struct ControlPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A font given as "name,points,style"; style 0 is regular, 1 bold; sized for the scale.
UniqueFont CreateControlFont(std::wstring_view spec, const ScaleFactors& scale);

// Every control is created at its form's scale and remembers its place in layout units,
// so that it can be laid out afresh at another scale.
// A control made otherwise than here is given its place with this.
void RememberPlace(HWND control, ControlPlace place);
// Each child of `form` goes to its place at `scale` without a repaint; a child with no
// place remembered keeps the layout size it had at `previous`. Up-downs hold on to their
// boxes again afterwards.
void LayOutControls(HWND form, const ScaleFactors& previous, const ScaleFactors& scale);
// Hands every child of `form` the font, without a repaint.
void SetControlsFont(HWND form, HFONT font);

// Every control is a tab stop and is created visible, in the order it should be tabbed to.
HWND CreateButton(HWND form, int id, std::wstring_view text, ControlPlace place, HFONT font);
HWND CreateCheckBox(HWND form, int id, std::wstring_view text, ControlPlace place, HFONT font);
// One of a group of option buttons that check themselves when clicked; the
// first of a group starts it.
HWND CreateOptionButton(HWND form, int id, std::wstring_view text, ControlPlace place, HFONT font,
                        bool firstOfGroup);
// Single line, sunken, scrolling sideways.
HWND CreateTextBox(HWND form, int id, std::wstring_view text, ControlPlace place, HFONT font);
// At most `characters` can be typed.
void LimitText(HWND box, int characters);

// A list to choose from that drops down `openHeight` layout units and scrolls;
// closed, it is `place.height` high.
HWND CreateDropDownList(HWND form, int id, ControlPlace place, int openHeight, HFONT font);
// Replaces every item; nothing is chosen afterwards.
void SetListItems(HWND list, const std::vector<std::u16string>& items);
constexpr int kNothingChosen = -1;
// kNothingChosen when no item is chosen; setting it clears the choice.
int ListSelection(HWND list);
void SetListSelection(HWND list, int position);

// A date and time of day edited field by field with up-down arrows and the
// keyboard, shown in `format`, held between `earliest` and `latest`.
HWND CreateDateTimeField(HWND form, int id, ControlPlace place, HFONT font, std::wstring_view format,
                         const SYSTEMTIME& earliest, const SYSTEMTIME& latest);
SYSTEMTIME DateTimeFieldTime(HWND field);
// Whether this notifies the form as a change differs between systems.
void SetDateTimeFieldTime(HWND field, const SYSTEMTIME& time);

struct UpDownRange {
  int lowest = 0;
  int highest = 0;
  int start = 0;
  bool wraps = false;
};
// Steps with the arrow keys and writes its position into its buddy as a plain
// number; created before its buddy so that it comes first in the tab order.
HWND CreateUpDown(HWND form, int id, ControlPlace place, UpDownRange range);
// Attaches the up-down to the right edge of its box.
void AttachBuddy(HWND upDown, HWND box);
int UpDownPosition(HWND upDown);
void SetUpDownPosition(HWND upDown, int position);

// Whether Tab stops at the control.
void SetTabStop(HWND control, bool stops);
// The control begins a new group: the arrow keys of the group before stop short of it.
void StartGroup(HWND control);
bool IsChecked(HWND box);
void SetChecked(HWND box, bool checked);
std::wstring ControlText(HWND control);
void SetControlText(HWND control, std::wstring_view text);

// Captions without a window of their own, drawn on the form's background.
class FormLabels {
 public:
  void Add(int id, std::wstring text, ControlPlace place);
  // For WM_PAINT of the form: begins and ends the paint itself.
  void Paint(HWND form, HFONT font) const;

 private:
  struct Label {
    int id;
    std::wstring text;
    ControlPlace place;
  };
  std::vector<Label> labels_;
};

}  // namespace tockle
