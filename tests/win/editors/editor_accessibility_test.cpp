// The editors' fields as a screen reader finds them under Windows (or Wine): each named by
// the label painted before it (or by its own text), while the standard object answers the
// rest, such as its role.
#include <gtest/gtest.h>
#include <windows.h>

#include <oleacc.h>

#include <map>
#include <string>
#include <vector>

#include "core/entry_tags.h"
#include "core/win_temp_folder.h"
#include "editors/alarm_editor_win.h"
#include "editors/countdown_editor_win.h"
#include "editors/dated_entry_editor_win.h"
#include "fake_clock.h"
#include "key_script.h"
#include "msaa_client.h"
#include "records.h"

namespace tockle {
namespace {

// A control's dialog id and the exact name a screen reader must get for it.
struct Field {
  int id;
  std::wstring name;
};

// What a reader learns through the window, and what the standard object alone would say.
struct Seen {
  // Keyed by control id, filled by Read for every field given.
  std::map<int, test::AccessibleFacts> read;
  // Role from the system's own client object, 0 when it could not be made or gave no VT_I4 role.
  std::map<int, LONG> standardRole;
};

// Asks a newly made standard client object, not the window's own answer, for the role of the
// control itself (CHILDID_SELF). Every failure gives 0, which Expect then rejects.
LONG StandardRole(HWND control) {
  ComPtr<IAccessible> standard;
  if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible), standard.OutPointer())))
    return 0;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT role{};
  return SUCCEEDED(standard->get_accRole(self, &role)) && role.vt == VT_I4 ? role.lVal : 0;
}

class EditorAccessibilityTest : public ::testing::Test {
 protected:
  EditorAccessibilityTest() {
    // A visible popup owner, so the test can check that the modal editor disables it and enables
    // it again; destroyed with the fixture.
    owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 300, 200, 200, 400, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    // One stored alarm, so the alarm test can open index 0 through EntryIdAt as an existing entry.
    data_.alarms = {test::Alarm(6, 30, {1, 0, 0, 0, 0, 0})};
  }
  ~EditorAccessibilityTest() override { DestroyWindow(owner_); }

  // Opens the editor, reads every field it was given from inside the dialog's loop, then Esc.
  Seen Read(const wchar_t* dialogClass, const std::vector<Field>& fields, const std::function<void()>& open) {
    // Filled inside the editor's loop by the first step, and read only after PlayInEditor has
    // returned.
    Seen seen;
    test::PlayInEditor(owner_, dialogClass,
                       {[&](HWND dialog) {
                          for (const Field& field : fields) {
                            // Every field is looked up while the dialog is still open; the Esc
                            // step runs only after this step.
                            HWND control = GetDlgItem(dialog, field.id);
                            seen.read[field.id] = test::ReadAccessible(control);
                            seen.standardRole[field.id] = StandardRole(control);
                          }
                        },
                        test::Press(VK_ESCAPE)},
                       open);
    return seen;
  }

  void Expect(const std::vector<Field>& fields, const Seen& seen, const char* editor) {
    for (const Field& field : fields) {
      // at() cannot throw here, because Read stored an entry for each of the same fields.
      const test::AccessibleFacts& facts = seen.read.at(field.id);
      EXPECT_TRUE(facts.found) << editor << " field " << field.id;
      EXPECT_EQ(facts.name, field.name) << editor << " field " << field.id;
      // Roles are the system's own, which differ between Windows and Wine.
      EXPECT_NE(facts.role, 0) << editor << " field " << field.id;
      // Matching the standard object's role shows the role was left to the system and not
      // hard-coded.
      EXPECT_EQ(facts.role, seen.standardRole.at(field.id)) << editor << " field " << field.id;
    }
  }

  // Declared first, so COM is started before the other members are built and torn down after them.
  const ComInitialization com_;
  HWND owner_ = nullptr;
  test::WinTempFolder folder_;
  // Needs folder_, which is declared, and so built, before it.
  DataFile file_{folder_.File(u"data.ini")};
  AppData data_;
  test::FakeClock clock_{{2024, 5, 17, 9, 5, 7}, 123456};
};

TEST_F(EditorAccessibilityTest, EveryAlarmFieldHasTheNameOfItsLabelOrText) {
  using namespace alarm_editor;
  // Each up-down is named after the label of its box; Tuesday to Saturday are taken as the five
  // ids following kMondayId.
  const std::vector<Field> fields = {
      {kNameBoxId, L"提示"},      {kHourBoxId, L"时"},        {kHourUpDownId, L"时"},
      {kMinuteBoxId, L"分"},      {kMinuteUpDownId, L"分"},   {kMondayId, L"星期一"},
      {kMondayId + 1, L"星期二"}, {kMondayId + 2, L"星期三"}, {kMondayId + 3, L"星期四"},
      {kMondayId + 4, L"星期五"}, {kMondayId + 5, L"星期六"}, {kSundayId, L"星期日"},
      {kOneOffId, L"一次性闹钟"}, {kConfirmId, L"确定"},      {kDeleteId, L"删除"},
  };
  // The class the key script searches for to find the open dialog; it must match the dialog the
  // alarm editor creates.
  const Seen seen = Read(L"Tockle_Form7", fields, [&] {
    OpenAlarmEditor(owner_, data_, file_, clock_, EntryIdAt(data_, data_.alarms, 0));
  });
  Expect(fields, seen, "alarm");
}

TEST_F(EditorAccessibilityTest, EveryCountdownFieldHasTheNameOfItsLabel) {
  using namespace countdown_editor;
  const std::vector<Field> fields = {
      {kHoursBoxId, L"时"},   {kHoursUpDownId, L"时"},   {kMinutesBoxId, L"分"}, {kMinutesUpDownId, L"分"},
      {kSecondsBoxId, L"秒"}, {kSecondsUpDownId, L"秒"}, {kConfirmId, L"确定"},
  };
  const Seen seen = Read(L"Tockle_Form8", fields, [&] { OpenCountdownEditor(owner_, data_, file_, clock_); });
  Expect(fields, seen, "countdown");
}

TEST_F(EditorAccessibilityTest, EveryBirthdayAndScheduleFieldHasTheNameOfItsLabel) {
  using namespace dated_entry_editor;
  struct Case {
    DatedList list;
    const wchar_t* nameLabel;
    const wchar_t* dateLabel;
  };
  // Both lists open the same dialog class and differ only in their name and date labels.
  for (const Case& test :
       {Case{DatedList::kBirthdays, L"姓名", L"生日"}, Case{DatedList::kSchedules, L"名称", L"日期"}}) {
    std::vector<Field> fields = {
        {kNameBoxId, test.nameLabel},  {kGregorianId, L"公历"},   {kLunarId, L"农历"},
        {kDateTimeId, test.dateLabel}, {kLunarYearId, L"农历年"}, {kLunarMonthId, L"农历月"},
        {kLunarDayId, L"农历日"},      {kAdvanceListId, L"提醒"}, {kConfirmId, L"确定"},
        {kCancelId, L"取消"},
    };
    // Only the schedule editor's repeat list is read and checked.
    if (test.list == DatedList::kSchedules) fields.push_back({kRepeatListId, L"重复"});
    const Seen seen = Read(L"Tockle_Form9", fields, [&] {
      OpenDatedEntryEditor(owner_, data_, file_, clock_, test.list, kNoEntryId);
    });
    Expect(fields, seen, test.list == DatedList::kBirthdays ? "birthday" : "schedule");
  }
}

}  // namespace
}  // namespace tockle
