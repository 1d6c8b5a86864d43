// Form7: binds the alarm editor's boxes to its rules.
#include "editors/alarm_editor_win.h"

#include <array>

#include "editors/alarm_editor_rules.h"
#include "editors/editor_control_ids.h"
#include "editors/editor_dialog_win.h"
#include "editors/field_names.h"
#include "forms/accessible_text_win.h"
#include "forms/wide_text_win.h"

namespace tockle {
namespace {

using namespace alarm_editor;

// Painted before the fields, and the fields' names.
constexpr char16_t kNameLabel[] = u"提示";
constexpr char16_t kHourLabel[] = u"时";
constexpr char16_t kMinuteLabel[] = u"分";
constexpr wchar_t kOneOffText[] = L"一次性闹钟";

// The text is both the check box caption and, in NameFields, its accessible name.
struct WeekdayBox {
  const wchar_t* text;
  ControlPlace place;
};

// Monday first, matching fields_.weekdays and the control ids kMondayId + day.
constexpr std::array<WeekdayBox, 7> kWeekdayBoxes{{
    {L"星期一", {9, 55, 60, 18}},
    {L"星期二", {9, 75, 60, 18}},
    {L"星期三", {9, 95, 60, 18}},
    {L"星期四", {86, 56, 58, 18}},
    {L"星期五", {86, 76, 58, 18}},
    {L"星期六", {86, 96, 58, 18}},
    {L"星期日", {167, 95, 63, 18}},
}};

// fields_ is the working copy: check box clicks go through SetOneOff and SetWeekday and then
// redraw all the checks, while the number boxes and name are read only on confirm. opened_ keeps
// the values the dialog opened with.
class AlarmEditorForm final : public EditorDialog {
 public:
  // opened_ and fields_ start equal; ConfirmAlarm closes without a write while they still compare
  // equal.
  AlarmEditorForm(AppData& data, DataFile& file, AlarmEditorTarget target, AlarmEditorFields fields)
      : EditorDialog(kConfirmId),
        data_(data),
        file_(file),
        target_(target),
        opened_(fields),
        fields_(fields) {}

  bool Create(HWND owner) {
    const wchar_t* caption = target_.mode == AlarmEditorMode::kAdd ? L"新增闹钟" : L"修改闹钟";
    // If the window is not created, Create returns false and OpenAlarmEditor never calls Run.
    if (!CreateEditorWindow(owner, L"Tockle_Form7", caption, 257, 184)) return false;
    CreateControls();
    // Must follow CreateControls, since it writes into the controls.
    ShowFields();
    return true;
  }

  void Run() { EditorDialog::Run(hourUpDown_); }

 private:
  // Creation order is the tab order, which follows the reading order: the name, the time,
  // the days of the week in their order and the one-off box, then the buttons left to right.
  void CreateControls() {
    HWND form = Handle();
    HFONT font = font_.Get();
    labels_.Add(kNameLabelId, Wide(kNameLabel), {13, 7, 82, 18});
    labels_.Add(kHourLabelId, Wide(kHourLabel), {133, 7, 17, 18});
    labels_.Add(kMinuteLabelId, Wide(kMinuteLabel), {193, 7, 17, 18});
    nameBox_ = CreateTextBox(form, kNameBoxId, L"", {12, 26, 105, 24}, font);
    // Each up-down just before its box: it overlaps the box's edge and must stay above it.
    hourUpDown_ = CreateUpDown(form, kHourUpDownId, {103, 125, 20, 26},
                               {kHourRange.lowest, kHourRange.highest, 1, true});
    hourBox_ = CreateTextBox(form, kHourBoxId, L"1", {131, 26, 43, 22}, font);
    minuteUpDown_ = CreateUpDown(form, kMinuteUpDownId, {134, 125, 20, 27},
                                 {kMinuteRange.lowest, kMinuteRange.highest, 1, true});
    minuteBox_ = CreateTextBox(form, kMinuteBoxId, L"1", {190, 26, 47, 22}, font);
    // Attached only after both up-downs and both boxes exist.
    AttachBuddy(hourUpDown_, hourBox_);
    AttachBuddy(minuteUpDown_, minuteBox_);
    for (int day = 0; day < 7; ++day) {
      weekdays_[day] =
          CreateCheckBox(form, kMondayId + day, kWeekdayBoxes[day].text, kWeekdayBoxes[day].place, font);
    }
    oneOff_ = CreateCheckBox(form, kOneOffId, kOneOffText, {167, 57, 83, 18}, font);
    HWND remove = CreateButton(form, kDeleteId, L"删除", {10, 119, 52, 27}, font);
    // The delete button is still created in add mode, only hidden. OnControl also ignores its
    // click in add mode.
    if (target_.mode == AlarmEditorMode::kAdd) ShowWindow(remove, SW_HIDE);
    CreateButton(form, kConfirmId, L"确定", {176, 120, 64, 27}, font);
    NameFields();
  }

  // The labels are painted, so the fields carry their names for screen readers themselves.
  void NameFields() {
    SetAccessibleName(nameBox_, Wide(FieldNameOfLabel(kNameLabel)));
    // The box and its up-down share one name.
    for (HWND hour : {hourBox_, hourUpDown_}) SetAccessibleName(hour, Wide(FieldNameOfLabel(kHourLabel)));
    for (HWND minute : {minuteBox_, minuteUpDown_})
      SetAccessibleName(minute, Wide(FieldNameOfLabel(kMinuteLabel)));
    for (int day = 0; day < 7; ++day) SetAccessibleName(weekdays_[day], kWeekdayBoxes[day].text);
    SetAccessibleName(oneOff_, kOneOffText);
  }

  void ShowFields() {
    SetUpDownPosition(hourUpDown_, fields_.hour);
    SetUpDownPosition(minuteUpDown_, fields_.minute);
    // The flag brackets only the name write, so the EN_CHANGE it raises skips KeepNameFitting.
    showingFields_ = true;
    SetControlText(nameBox_, Wide(fields_.name));
    showingFields_ = false;
    ShowChecks();
  }

  // Redraws all eight boxes from fields_, because one click can change others through SetOneOff or
  // SetWeekday.
  void ShowChecks() {
    SetChecked(oneOff_, fields_.oneOff);
    for (int day = 0; day < 7; ++day) SetChecked(weekdays_[day], fields_.weekdays[day]);
  }

  bool OnControl(int id, int notification) override {
    // Each number box is held to its range together with its own up-down.
    if ((id == kHourBoxId || id == kMinuteBoxId) && notification == EN_CHANGE) {
      KeepNumberBoxInRange(id == kHourBoxId ? hourBox_ : minuteBox_,
                           id == kHourBoxId ? hourUpDown_ : minuteUpDown_,
                           id == kHourBoxId ? kHourRange : kMinuteRange);
      return true;
    }
    if (id == kNameBoxId && notification == EN_CHANGE) {
      // A stored name longer than a new one may be is shown whole.
      if (!showingFields_) KeepNameFitting(nameBox_);
      return true;
    }
    // Everything below reacts only to clicks; anything unhandled returns false.
    if (notification != BN_CLICKED) return false;
    if (id == kOneOffId) {
      SetOneOff(fields_, IsChecked(oneOff_));
      ShowChecks();
    } else if (id >= kMondayId && id <= kSundayId) {
      // The id's offset from kMondayId indexes both weekdays_ and fields_.weekdays, since the
      // boxes were created as kMondayId + day.
      SetWeekday(fields_, id - kMondayId, IsChecked(weekdays_[id - kMondayId]));
      ShowChecks();
    } else if (id == kConfirmId) {
      Confirm();
    } else if (id == kDeleteId && target_.mode == AlarmEditorMode::kChange) {
      // The form itself serves as the prompts for the delete question.
      Finish(DeleteAlarm(data_, file_, target_, *this));
    } else {
      return false;
    }
    return true;
  }

  void Confirm() {
    // Empty boxes are filled before the up-down positions are read.
    FillEmptyNumberBox(hourBox_, kHourRange);
    FillEmptyNumberBox(minuteBox_, kMinuteRange);
    // Hour and minute come from the up-down positions, not the box text.
    fields_.hour = UpDownPosition(hourUpDown_);
    fields_.minute = UpDownPosition(minuteUpDown_);
    fields_.name = Utf16(ControlText(nameBox_));
    Finish(ConfirmAlarm(data_, file_, target_, opened_, fields_, *this));
  }

  AppData& data_;
  DataFile& file_;
  AlarmEditorTarget target_;
  const AlarmEditorFields opened_;
  AlarmEditorFields fields_;
  // True only while ShowFields writes the stored name.
  bool showingFields_ = false;
  HWND hourUpDown_ = nullptr;
  HWND minuteUpDown_ = nullptr;
  HWND hourBox_ = nullptr;
  HWND minuteBox_ = nullptr;
  HWND nameBox_ = nullptr;
  HWND oneOff_ = nullptr;
  std::array<HWND, 7> weekdays_{};
};

}  // namespace

// The target is resolved before any window exists, and the starting fields use clock.Now().
// Returns only once the dialog has closed.
void OpenAlarmEditor(HWND mainWindow, AppData& data, DataFile& file, const Clock& clock, uint32_t entryId) {
  const std::optional<AlarmEditorTarget> target = AlarmEditorTargetFor(data, entryId);
  if (!target) return;
  AlarmEditorForm form(data, file, *target, InitialAlarmFields(data, *target, clock.Now()));
  if (form.Create(mainWindow)) form.Run();
}

}  // namespace tockle
