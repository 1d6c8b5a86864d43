// The birthday and schedule editor "Form9": adds a birthday or a schedule, or
// changes or deletes one, modal over the main window.
#pragma once

#include <windows.h>

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "core/entry_lists.h"

namespace tockle {

// The dialog's control ids, one list for the dialog and for what looks for its controls.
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

// `entryId` is kNoEntryId to add, else the id of the entry to change; an id no
// entry of the list has opens nothing. Returns when the dialog has closed.
void OpenDatedEntryEditor(HWND mainWindow, AppData& data, DataFile& file, const Clock& clock, DatedList list,
                          uint32_t entryId);

}  // namespace tockle
