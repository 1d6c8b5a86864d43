// Form9: binds the birthday and schedule editor's controls to its rules and
// keeps the date-time field and the three lunar lists showing the same day.
#include "editors/dated_entry_editor_win.h"

#include <commctrl.h>

#include <optional>
#include <utility>

#include "editors/dated_entry_editor_rules.h"
#include "editors/editor_dialog_win.h"
#include "editors/field_names.h"
#include "forms/accessible_text_win.h"
#include "forms/wide_text_win.h"

namespace tockle {
namespace {

using namespace dated_entry_editor;

// The open height given to each of the five drop-down lists.
constexpr int kListOpenHeight = 300;
constexpr char16_t kAdvanceLabel[] = u"提醒：";
constexpr char16_t kRepeatLabel[] = u"重复：";
// The field's display pattern: four-digit year, two-digit month and day, 24-hour hour and minute,
// with Chinese unit characters between them. Seconds are not shown, which is why FromSystemTime
// can drop them.
constexpr wchar_t kDateTimeFormat[] = L"yyyy年MM月dd日HH时mm分";
// These bounds keep the user from picking a year outside kFirstFieldYear to kLastFieldYear.
// SYSTEMTIME's third member is the weekday, which comes before the day.
constexpr SYSTEMTIME kEarliestTime{kFirstFieldYear, 1, 1, 1, 0, 0, 0, 0};
constexpr SYSTEMTIME kLatestTime{kLastFieldYear, 12, 5, 31, 23, 59, 59, 999};

// Builds the SYSTEMTIME the field is set with. The weekday is computed from the date and reduced
// modulo 7 for wDayOfWeek. Seconds and milliseconds are zero because the field goes no finer than
// minutes.
SYSTEMTIME ToSystemTime(const DateTimeFieldValue& value) {
  const int sunday0 = Weekday(DateFromYmd(value.year, value.month, value.day)) % 7;
  return {static_cast<WORD>(value.year),
          static_cast<WORD>(value.month),
          static_cast<WORD>(sunday0),
          static_cast<WORD>(value.day),
          static_cast<WORD>(value.hour),
          static_cast<WORD>(value.minute),
          0,
          0};
}

// Keeps only what DateTimeFieldValue holds; the weekday, seconds and milliseconds the control
// reports are dropped.
DateTimeFieldValue FromSystemTime(const SYSTEMTIME& time) {
  return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute};
}

class DatedEntryEditorForm final : public EditorDialog {
 public:
  // opened_ and fields_ start as the same copy and opened_ never changes, so ConfirmDatedEntry can
  // compare the two and skip the write when the user changed nothing.
  DatedEntryEditorForm(AppData& data, DataFile& file, const Clock& clock, DatedEntryTarget target,
                       DatedEntryFields fields)
      : EditorDialog(kConfirmId),
        data_(data),
        file_(file),
        clock_(clock),
        target_(target),
        opened_(fields),
        fields_(fields) {}

  // The window comes first, then its controls, then their contents. ShowFields writes into the
  // handles CreateControls sets, so the order cannot be swapped. If window creation fails, nothing
  // is shown and OpenDatedEntryEditor returns.
  bool Create(HWND owner) {
    if (!CreateEditorWindow(owner, L"Tockle_Form9", Wide(DatedEntryCaption(target_)), 260, 258)) return false;
    CreateControls();
    ShowFields();
    return true;
  }

  // The name box gets the first focus.
  void Run() { EditorDialog::Run(nameBox_); }

 private:
  bool Adding() const { return tockle::Adding(target_); }
  bool ForSchedules() const { return target_.list == DatedList::kSchedules; }

  // Creation order is the tab order: top to bottom, then the buttons.
  void CreateControls() {
    HWND form = Handle();
    HFONT font = font_.Get();
    // Labels are entries in labels_ that EditorDialog paints on WM_PAINT, not child windows. The
    // repeat label exists only for schedules.
    labels_.Add(kNameLabelId, Wide(NameLabel(target_.list)), {15, 7, 38, 18});
    labels_.Add(kDateLabelId, Wide(DateLabel(target_.list)), {15, 39, 38, 18});
    labels_.Add(kAdvanceLabelId, Wide(kAdvanceLabel), {15, 128, 38, 18});
    if (ForSchedules()) labels_.Add(kRepeatLabelId, Wide(kRepeatLabel), {15, 161, 38, 18});
    nameBox_ = CreateTextBox(form, kNameBoxId, L"", {57, 5, 186, 23}, font);
    gregorian_ = CreateOptionButton(form, kGregorianId, L"公历", {60, 38, 44, 19}, font, true);
    lunar_ = CreateOptionButton(form, kLunarId, L"农历", {125, 38, 44, 19}, font, false);
    dateTime_ = CreateDateTimeField(form, kDateTimeId, {15, 63, 228, 25}, font, kDateTimeFormat,
                                    kEarliestTime, kLatestTime);
    // The arrow keys move between the two options and no further.
    StartGroup(dateTime_);
    lunarYear_ = CreateDropDownList(form, kLunarYearId, {14, 93, 97, 25}, kListOpenHeight, font);
    lunarMonth_ = CreateDropDownList(form, kLunarMonthId, {118, 93, 60, 25}, kListOpenHeight, font);
    lunarDay_ = CreateDropDownList(form, kLunarDayId, {186, 93, 56, 25}, kListOpenHeight, font);
    advance_ = CreateDropDownList(form, kAdvanceListId, {57, 125, 185, 25}, kListOpenHeight, font);
    repeat_ = CreateDropDownList(form, kRepeatListId, {57, 158, 185, 25}, kListOpenHeight, font);
    // For birthdays the repeat list is still made, only hidden, so NameFields, ShowFields and
    // Confirm address it the same way for both lists.
    if (!ForSchedules()) ShowWindow(repeat_, SW_HIDE);
    CreateButton(form, kConfirmId, L"确定", {105, 194, 67, 25}, font);
    CreateButton(form, kCancelId, L"取消", {185, 194, 57, 25}, font);
    HWND remove = CreateButton(form, kDeleteId, L"删除", {12, 194, 40, 25}, font);
    // An entry being added has nothing to delete; OnControl also ignores the delete id while
    // adding.
    if (Adding()) ShowWindow(remove, SW_HIDE);
    NameFields();
  }

  // The labels are painted, so the fields carry their names for screen readers themselves.
  void NameFields() {
    const std::pair<HWND, std::u16string> named[] = {
        {nameBox_, FieldNameOfLabel(NameLabel(target_.list))},
        {gregorian_, u"公历"},
        {lunar_, u"农历"},
        {dateTime_, FieldNameOfLabel(DateLabel(target_.list))},
        {lunarYear_, kLunarYearFieldName},
        {lunarMonth_, kLunarMonthFieldName},
        {lunarDay_, kLunarDayFieldName},
        {advance_, FieldNameOfLabel(kAdvanceLabel)},
        {repeat_, FieldNameOfLabel(kRepeatLabel)},
    };
    for (const auto& [field, name] : named) SetAccessibleName(field, Wide(name));
  }

  void ShowFields() {
    // Setting the box's text raises EN_CHANGE. This flag makes OnControl skip KeepNameFitting for
    // that one notification.
    showingFields_ = true;
    SetControlText(nameBox_, Wide(fields_.name));
    showingFields_ = false;
    SetChecked(gregorian_, fields_.calendar == CalendarOption::kGregorian);
    SetChecked(lunar_, fields_.calendar == CalendarOption::kLunar);
    KeepTabStopOnCheckedOption();
    SetListItems(advance_, AdvanceDayItems());
    SetListSelection(advance_, fields_.advanceDays);
    SetListItems(repeat_, RepeatItems());
    SetListSelection(repeat_, fields_.repeat);
    // Only the year list has fixed items. The month and day lists are filled by ShowLunarLists
    // from the chosen year and month.
    SetListItems(lunarYear_, LunarYearItems());
    ShowFieldTime();
    ShowLunarLists();
  }

  // An option button checks itself when it gets the focus from the keyboard, so
  // Tab stops only at the one already checked: passing through never changes the
  // calendar. With neither checked, Tab passes the two by.
  void KeepTabStopOnCheckedOption() {
    for (HWND option : {gregorian_, lunar_}) SetTabStop(option, IsChecked(option));
  }

  void ShowFieldTime() {
    settingField_ = true;
    SetDateTimeFieldTime(dateTime_, ToSystemTime(fields_.when));
    settingField_ = false;
  }

  // A list is refilled only when what its items depend on changed, so the list
  // the user is choosing in keeps its items.
  void ShowLunarLists() {
    const LunarListChoice& choice = fields_.lunar;
    // Turns the year position back into a lunar year: positions count from 1900, so position 124
    // is year 2024.
    const int year = choice.year == kNoPosition ? kNoPosition : kFirstLunarYear + choice.year;
    // monthItemsYear_ starts empty, so the first call always fills the month list. With no year
    // chosen, it compares kNoPosition and fills the list with no items.
    if (year != monthItemsYear_) {
      SetListItems(lunarMonth_, year == kNoPosition ? std::vector<std::u16string>{} : LunarMonthItems(year));
      monthItemsYear_ = year;
    }
    // Day items depend on year and month only. The day is left out of this key so that picking
    // another day does not refill the list it was picked in. With no year chosen, LunarDayItems
    // gets an out-of-range year and yields no items.
    const LunarListChoice dayItemsFor{choice.year, choice.month, kNoPosition};
    if (dayItemsFor != dayItemsFor_) {
      SetListItems(lunarDay_, LunarDayItems(year, choice.month));
      dayItemsFor_ = dayItemsFor;
    }
    // Selections are set last, after any refill, so each position refers to the items just filled.
    SetListSelection(lunarYear_, choice.year);
    SetListSelection(lunarMonth_, choice.month);
    SetListSelection(lunarDay_, choice.day);
  }

  void OnFieldChanged() {
    // The user's new date becomes the lunar choice. A date outside the lunar table gives a choice
    // with nothing in any list, and the month and day lists then hold no items.
    fields_.when = FromSystemTime(DateTimeFieldTime(dateTime_));
    fields_.lunar = LunarChoiceForDate({fields_.when.year, fields_.when.month, fields_.when.day});
    ShowLunarLists();
  }

  // Each pick goes through ChooseLunar*, which adjusts the later lists. Once the three lists name
  // a whole date, the field moves to its Gregorian day. If they name none, or the date has no
  // Gregorian match, the field keeps what it shows.
  void OnLunarChosen(int id, int position) {
    if (id == kLunarYearId) fields_.lunar = ChooseLunarYear(fields_.lunar, position);
    if (id == kLunarMonthId) fields_.lunar = ChooseLunarMonth(fields_.lunar, position);
    if (id == kLunarDayId) fields_.lunar = ChooseLunarDay(fields_.lunar, position);
    ShowLunarLists();
    const std::optional<CivilDate> date = ChosenSolarDate(fields_.lunar);
    if (!date) return;
    // Hour and minute are read from the control, so only the date part changes. ShowFieldTime sets
    // the field under settingField_, so the change does not come back through OnFieldChanged and
    // overwrite the lunar choice just made.
    fields_.when = WithDate(FromSystemTime(DateTimeFieldTime(dateTime_)), *date);
    ShowFieldTime();
  }

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NOTIFY) {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      // A change the code itself caused while settingField_ is up is ignored; any other is the
      // user's.
      if (header->idFrom == kDateTimeId && header->code == DTN_DATETIMECHANGE) {
        if (!settingField_) OnFieldChanged();
        return 0;
      }
    }
    return EditorDialog::OnMessage(message, wParam, lParam);
  }

  bool OnControl(int id, int notification) override {
    // kLunarYearId to kLunarDayId are consecutive, so this range test catches exactly the three
    // lunar lists. The advance and repeat lists' changes fall through unhandled and are read only
    // in Confirm.
    if (notification == CBN_SELCHANGE && id >= kLunarYearId && id <= kLunarDayId) {
      OnLunarChosen(id, ListSelection(GetDlgItem(Handle(), id)));
      return true;
    }
    if (id == kNameBoxId && notification == EN_CHANGE) {
      // A stored name longer than a new one may be is shown whole.
      if (!showingFields_) KeepNameFitting(nameBox_);
      return true;
    }
    // Everything past here is a button click; other notifications go back to EditorDialog
    // unhandled.
    if (notification != BN_CLICKED) return false;
    if (id == kGregorianId || id == kLunarId) {
      // After an option is clicked, the tab stop moves to the one now checked.
      KeepTabStopOnCheckedOption();
    } else if (id == kConfirmId) {
      Confirm();
    } else if (id == kCancelId) {
      Finish(EditorOutcome::kClose);
    } else if (id == kDeleteId && !Adding()) {
      // Finish closes the window only when the outcome is kClose.
      Finish(DeleteDatedEntry(data_, file_, target_, *this));
    } else {
      return false;
    }
    return true;
  }

  void Confirm() {
    // Every control is read afresh here. The lunar choice is left as the list events kept it in
    // fields_.
    fields_.name = Utf16(ControlText(nameBox_));
    fields_.calendar = IsChecked(gregorian_) ? CalendarOption::kGregorian
                       : IsChecked(lunar_)   ? CalendarOption::kLunar
                                             : CalendarOption::kNone;
    fields_.when = FromSystemTime(DateTimeFieldTime(dateTime_));
    fields_.advanceDays = ListSelection(advance_);
    fields_.repeat = ListSelection(repeat_);
    // On kStayOpen the dialog stays up with what the user entered, and fields_ keeps the values
    // read here.
    Finish(ConfirmDatedEntry(data_, file_, clock_, target_, opened_, fields_, *this));
  }

  AppData& data_;
  DataFile& file_;
  const Clock& clock_;
  DatedEntryTarget target_;
  // The fields as shown when the dialog opened; Confirm passes it on so an unchanged dialog closes
  // without a write.
  const DatedEntryFields opened_;
  DatedEntryFields fields_;
  // Up while the code sets the date-time field, so its change notification is not taken as the
  // user's.
  bool settingField_ = false;
  // Up while ShowFields writes the stored name, so its EN_CHANGE does not trim it.
  bool showingFields_ = false;
  // The lunar year the month list was last filled for, or kNoPosition when it was filled empty. It
  // is empty until the first fill.
  std::optional<int> monthItemsYear_;
  // The year and month positions the day list was last filled for, with day always kNoPosition. It
  // is empty until the first fill.
  std::optional<LunarListChoice> dayItemsFor_;
  HWND nameBox_ = nullptr;
  HWND gregorian_ = nullptr;
  HWND lunar_ = nullptr;
  HWND dateTime_ = nullptr;
  HWND lunarYear_ = nullptr;
  HWND lunarMonth_ = nullptr;
  HWND lunarDay_ = nullptr;
  HWND advance_ = nullptr;
  HWND repeat_ = nullptr;
};

}  // namespace

void OpenDatedEntryEditor(HWND mainWindow, AppData& data, DataFile& file, const Clock& clock, DatedList list,
                          uint32_t entryId) {
  // Only the two dated lists have this editor; any other list opens nothing.
  if (list != DatedList::kBirthdays && list != DatedList::kSchedules) return;
  const DatedEntryTarget target{list, entryId};
  // An entry being changed must still be in its list when the editor opens.
  if (!Adding(target) && !TargetsAnEntry(data, target)) return;
  // The clock is read once, for the date a new entry starts with.
  DatedEntryEditorForm form(data, file, clock, target, InitialDatedEntryFields(data, target, clock.Now()));
  if (form.Create(mainWindow)) form.Run();
}

}  // namespace tockle
