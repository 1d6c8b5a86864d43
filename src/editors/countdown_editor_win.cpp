// Form8: binds the countdown editor's boxes to its rule.
#include "editors/countdown_editor_win.h"

#include <array>
#include <utility>

#include "editors/countdown_editor_rules.h"
#include "editors/editor_control_ids.h"
#include "editors/editor_dialog_win.h"
#include "editors/field_names.h"
#include "forms/accessible_text_win.h"
#include "forms/wide_text_win.h"

namespace tockle {
namespace {

using namespace countdown_editor;

// Painted over the fields, and the fields' names.
constexpr char16_t kHoursLabel[] = u"时";
constexpr char16_t kMinutesLabel[] = u"分";
constexpr char16_t kSecondsLabel[] = u"秒";

// Ties a box to its up-down and range, so change handling and confirm treat all three fields
// alike.
struct NumberField {
  HWND upDown = nullptr;
  HWND box = nullptr;
  NumberRange range;
};

// Holds no copy of the fields; the three boxes are read only when confirm is clicked.
class CountdownEditorForm final : public EditorDialog {
 public:
  CountdownEditorForm(AppData& data, DataFile& file, const Clock& clock)
      : EditorDialog(kConfirmId), data_(data), file_(file), clock_(clock) {}

  bool Create(HWND owner) {
    // If the window is not created, OpenCountdownEditor never calls Run.
    if (!CreateEditorWindow(owner, L"Tockle_Form8", L"新增计时", 191, 123)) return false;
    CreateControls();
    return true;
  }

  void Run() { EditorDialog::Run(hours_.upDown); }

 private:
  // Creation order is the tab order.
  void CreateControls() {
    HWND form = Handle();
    HFONT font = font_.Get();
    labels_.Add(kHoursLabelId, Wide(kHoursLabel), {13, 6, 17, 18});
    labels_.Add(kMinutesLabelId, Wide(kMinutesLabel), {73, 5, 17, 18});
    labels_.Add(kSecondsLabelId, Wide(kSecondsLabel), {135, 4, 17, 18});
    // The ranges are set before any EN_CHANGE can reach OnControl and use them.
    hours_.range = kCountdownHourRange;
    minutes_.range = kCountdownMinuteRange;
    seconds_.range = kCountdownSecondRange;
    hours_.upDown = CreateUpDown(form, kHoursUpDownId, {4, 53, 20, 26},
                                 {kCountdownHourRange.lowest, kCountdownHourRange.highest, 0, false});
    minutes_.upDown = CreateUpDown(form, kMinutesUpDownId, {29, 53, 20, 27},
                                   {kCountdownMinuteRange.lowest, kCountdownMinuteRange.highest, 1, true});
    hours_.box = CreateTextBox(form, kHoursBoxId, L"0", {11, 22, 45, 23}, font);
    minutes_.box = CreateTextBox(form, kMinutesBoxId, L"1", {70, 22, 45, 23}, font);
    seconds_.upDown = CreateUpDown(form, kSecondsUpDownId, {162, 62, 20, 27},
                                   {kCountdownSecondRange.lowest, kCountdownSecondRange.highest, 0, true});
    seconds_.box = CreateTextBox(form, kSecondsBoxId, L"0", {131, 22, 45, 23}, font);
    // Buddies are attached only after all six controls exist.
    for (NumberField* field : Fields()) AttachBuddy(field->upDown, field->box);
    CreateButton(form, kConfirmId, L"确定", {52, 60, 89, 26}, font);
    NameFields();
  }

  // The labels are painted, so the boxes and their up-downs carry their names themselves.
  void NameFields() {
    // Pairs each field with its label, so the box and the up-down get the same name.
    const std::pair<NumberField*, const char16_t*> named[] = {
        {&hours_, kHoursLabel}, {&minutes_, kMinutesLabel}, {&seconds_, kSecondsLabel}};
    for (const auto& [field, label] : named) {
      SetAccessibleName(field->box, Wide(FieldNameOfLabel(label)));
      SetAccessibleName(field->upDown, Wide(FieldNameOfLabel(label)));
    }
  }

  // Pointers to the three members, in the order hours, minutes, seconds.
  std::array<NumberField*, 3> Fields() { return {&hours_, &minutes_, &seconds_}; }

  bool OnControl(int id, int notification) override {
    // The box an EN_CHANGE came from is found by matching its control id. The message counts as
    // handled even when no box matches.
    if (notification == EN_CHANGE) {
      for (NumberField* field : Fields()) {
        if (GetDlgCtrlID(field->box) == id) KeepNumberBoxInRange(field->box, field->upDown, field->range);
      }
      return true;
    }
    // Only a confirm click is handled past this point.
    if (id != kConfirmId || notification != BN_CLICKED) return false;
    // Empty boxes are filled before the up-down positions are read.
    for (NumberField* field : Fields()) FillEmptyNumberBox(field->box, field->range);
    const CountdownEditorFields fields{UpDownPosition(hours_.upDown), UpDownPosition(minutes_.upDown),
                                       UpDownPosition(seconds_.upDown)};
    // A duplicate duration shows an error through the form and keeps the dialog open.
    Finish(ConfirmCountdown(data_, file_, clock_, fields, *this));
    return true;
  }

  AppData& data_;
  DataFile& file_;
  const Clock& clock_;
  NumberField hours_;
  NumberField minutes_;
  NumberField seconds_;
};

}  // namespace

// Opens a fresh dialog each time and returns only after it has closed.
void OpenCountdownEditor(HWND mainWindow, AppData& data, DataFile& file, const Clock& clock) {
  CountdownEditorForm form(data, file, clock);
  if (form.Create(mainWindow)) form.Run();
}

}  // namespace tockle
