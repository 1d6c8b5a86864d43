// The editors' control ids, one list for the dialogs and for what looks for their controls.
#pragma once

namespace tockle {

namespace alarm_editor {
enum ControlId : int {
  kHourUpDownId = 102,
  kMinuteUpDownId = 103,
  kHourBoxId = 104,
  kMinuteBoxId = 105,
  kHourLabelId = 106,
  kMinuteLabelId = 107,
  kOneOffId = 108,
  kMondayId = 109,
  kSundayId = 115,
  kConfirmId = 116,
  kDeleteId = 117,
  kNameBoxId = 118,
  kNameLabelId = 119,
};
}  // namespace alarm_editor

namespace countdown_editor {
enum ControlId : int {
  kHoursUpDownId = 102,
  kMinutesUpDownId = 103,
  kHoursBoxId = 104,
  kMinutesBoxId = 105,
  kHoursLabelId = 106,
  kMinutesLabelId = 107,
  kSecondsUpDownId = 108,
  kSecondsBoxId = 109,
  kSecondsLabelId = 110,
  kConfirmId = 111,
};
}  // namespace countdown_editor

namespace dated_entry_editor {
enum ControlId : int {
  kNameLabelId = 102,
  kNameBoxId = 103,
  kDateLabelId = 104,
  kGregorianId = 105,
  kLunarId = 106,
  kDateTimeId = 107,
  kAdvanceLabelId = 108,
  kAdvanceListId = 109,
  kRepeatLabelId = 110,
  kRepeatListId = 111,
  kConfirmId = 112,
  kCancelId = 113,
  kDeleteId = 114,
  kLunarYearId = 115,
  kLunarMonthId = 116,
  kLunarDayId = 117,
};
}  // namespace dated_entry_editor

}  // namespace tockle
