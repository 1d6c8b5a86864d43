// What the editor dialogs share: placement over the main window, the message
// boxes, Enter and Esc, and the first focus.
#pragma once

#include <windows.h>

#include <string>

#include "editors/editor_prompts.h"
#include "editors/number_box.h"
#include "forms/controls_win.h"
#include "forms/form_win.h"

namespace tockle {

class EditorDialog : public Form, public EditorPrompts {
 public:
  // Enter presses `defaultButton`; Esc closes without change.
  explicit EditorDialog(int defaultButton) : defaultButton_(defaultButton) {}

  void ShowError(std::u16string_view text) override;
  bool AskYesNo(std::u16string_view text) override;

 protected:
  // A captioned popup with a close box and the program's icon, owned by `owner`;
  // the size is in layout units.
  [[nodiscard]] bool CreateEditorWindow(HWND owner, const wchar_t* className, std::wstring caption, int width,
                                        int height);
  // Centred over its owner inside the work area, then shown modal until it closes.
  void Run(HWND firstFocus);
  void Finish(EditorOutcome outcome);
  // A control's notification; true when the dialog handled it.
  virtual bool OnControl(int id, int notification) = 0;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The controls' font is made again for the new scale before they are laid out at it.
  void OnScaleChanged(const ScaleFactors& previous, const RECT& suggested) override;

  // Made at the dialog's scale when its window is created.
  UniqueFont font_;
  FormLabels labels_;

 private:
  static constexpr UINT kFocusMessage = WM_APP + 1;
  int defaultButton_;
  HWND firstFocus_ = nullptr;
};

// After every change of a number box: the up-down takes the number, held to its
// range, and the box shows that very number, which is the one that is saved.
void KeepNumberBoxInRange(HWND box, HWND upDown, NumberRange range);

// Before a save: an emptied box shows the lowest value, which is what it saves.
void FillEmptyNumberBox(HWND box, NumberRange range);

// After the user's change of a name box: what does not fit in a stored name is
// taken back out at once, so the box never shows more than the file will hold.
void KeepNameFitting(HWND box);

}  // namespace tockle
