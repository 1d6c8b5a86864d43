// What screen readers read for a window whose own text does not say what it is: a field
// named by the label painted beside it, a reminder by its headline and detail. The window's
// standard accessible object answers everything else.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tockle {

struct AccessibleText {
  std::wstring name;
  std::wstring description;  // empty: the standard object's
  LONG role = 0;             // 0: the standard object's
};

// For a form's WM_GETOBJECT: the client object with `text` when that is what is asked for,
// nothing otherwise (the message then goes on to the default handling).
std::optional<LRESULT> AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam,
                                              const AccessibleText& text);

// The control answers with `name` for the rest of its life.
bool SetAccessibleName(HWND control, std::wstring name);

// Tells screen readers that `window` has just opened as an alert to be read out.
void AnnounceAlert(HWND window);

}  // namespace tockle
