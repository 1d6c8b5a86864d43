// The alarm editor's rules: its target, its boxes, the one-off/weekday coupling,
// the duplicate refusal, add at the front, change in place, delete, and the saves.
#include "editors/alarm_editor_rules.h"

#include <gmock/gmock.h>

#include "core/entry_lists.h"
#include "core/file_helpers.h"
#include "store/app_data_file.h"

#include "editors/editor_fixture.h"
#include "records.h"

namespace tockle {
namespace {

using test::Alarm;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Weekday flags as an alarm record stores them, one byte per day with the first five set. The
// editor shows the same days as seven checked/unchecked booleans, and a save writes them as 一二三四五.
constexpr std::array<uint8_t, 7> kWorkdays{1, 1, 1, 1, 1, 0, 0};
// All seven days checked, which is what unchecking the one-off box fills the weekdays with.
constexpr std::array<bool, 7> kAllDays{true, true, true, true, true, true, true};

// Builds box values from the time and name only; every other field keeps its default, which the
// add-mode test expects to match a dialog with nothing checked.
AlarmEditorFields Fields(int hour, int minute, std::u16string name = u"") {
  AlarmEditorFields fields;
  fields.hour = hour;
  fields.minute = minute;
  fields.name = std::move(name);
  return fields;
}

// The add target pairs the add mode with kNoEntryId; AlarmEditorTargetFor maps kNoEntryId to
// exactly this value.
constexpr AlarmEditorTarget kAdd{AlarmEditorMode::kAdd, kNoEntryId};

// Targets go by entry id, not by position: the id read at position 1 still names that alarm after
// the list changes, and names nothing once the alarm is erased.
TEST(AlarmEditorTarget, TheIdSaysAddOrWhichAlarm) {
  AppData data;
  data.alarms = {Alarm(7, 0, {}, 0), Alarm(8, 0, {}, 0)};
  const uint32_t second = EntryIdAt(data, data.alarms, 1);
  EXPECT_EQ(AlarmEditorTargetFor(data, kNoEntryId), kAdd);
  EXPECT_EQ(AlarmEditorTargetFor(data, second), (AlarmEditorTarget{AlarmEditorMode::kChange, second}));
  EXPECT_EQ(EntryIdAt(data, data.alarms, 1), second) << "an alarm keeps its id";
  EXPECT_NE(EntryIdAt(data, data.alarms, 0), second);
  data.alarms.erase(data.alarms.begin() + 1);
  EXPECT_EQ(AlarmEditorTargetFor(data, second), std::nullopt) << "a deleted alarm opens nothing";
  // After the erase the list holds one alarm, so position 1 is past its end; its id must open
  // nothing, just like the id of an alarm that is gone.
  EXPECT_EQ(EntryIdAtPosition(data, data.alarms, kNewEntry), kNoEntryId) << "the add row";
  EXPECT_EQ(AlarmEditorTargetFor(data, EntryIdAtPosition(data, data.alarms, 1)), std::nullopt)
      << "a position past the list opens nothing";
}

// Carrying works like a clock. 10:75 carries one hour to give 11:15. 24:00 and 23:60 both wrap to
// 0:00. 0:-1 borrows back to 23:59.
TEST(CarriedTimeOfDay, OutOfRangeTimesCarryAsAClockDoes) {
  const struct {
    int hour, minute;
    TimeOfDay shown;
  } cases[] = {
      {10, 75, {11, 15}}, {24, 0, {0, 0}}, {23, 60, {0, 0}}, {7, 30, {7, 30}}, {0, -1, {23, 59}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::to_string(row.hour) + ":" + std::to_string(row.minute));
    EXPECT_EQ(CarriedTimeOfDay(row.hour, row.minute), row.shown);
  }
}

class AlarmEditorRules : public EditorTest {
 protected:
  // The change target for the alarm now at `index`, built from its id as the main window would
  // build it.
  AlarmEditorTarget Change(int index) {
    return {AlarmEditorMode::kChange, EntryIdAt(data, data.alarms, static_cast<std::size_t>(index))};
  }
  // "确定" in a dialog that opened on the target as the data stands now.
  EditorOutcome Confirm(AlarmEditorTarget target, const AlarmEditorFields& fields) {
    // The opening fields are recomputed from the data as it stands, so "opened" and the edited
    // fields share one state. Tests that need an older snapshot call ConfirmAlarm directly.
    return ConfirmAlarm(data, file, target, InitialAlarmFields(data, target, clock.Now()), fields, prompts);
  }
};

// The existing alarm must not leak into add mode, and the clock's seconds are dropped.
TEST_F(AlarmEditorRules, AddModeStartsAtTheCurrentTimeWithNothingChecked) {
  data.alarms = {Alarm(7, 0, kWorkdays, 1, u"x")};
  clock.SetTime(21, 42, 7);
  const AlarmEditorFields fields = InitialAlarmFields(data, kAdd, clock.Now());
  EXPECT_EQ(fields, Fields(21, 42));
}

// The first alarm is stored as 10:75 and shown carried as 11:15. Stored weekdays win over the
// one-off box. No weekdays plus enabled shows as one-off. No weekdays plus off shows neither box.
TEST_F(AlarmEditorRules, ChangeModeShowsTheStoredAlarmWithWeekdaysBeforeTheOneOffBox) {
  data.alarms = {Alarm(10, 75, kWorkdays, 1, u"起床"), Alarm(6, 0, {}, 1), Alarm(6, 5, {}, 0)};
  AlarmEditorFields withWeekdays = Fields(11, 15, u"起床");
  withWeekdays.weekdays = {true, true, true, true, true, false, false};
  AlarmEditorFields oneOff = Fields(6, 0);
  oneOff.oneOff = true;
  EXPECT_EQ(InitialAlarmFields(data, Change(0), clock.Now()), withWeekdays);
  EXPECT_EQ(InitialAlarmFields(data, Change(1), clock.Now()), oneOff);
  EXPECT_EQ(InitialAlarmFields(data, Change(2), clock.Now()), Fields(6, 5));
}

// Checking one-off clears every weekday. Unchecking one-off checks all seven days. Checking a
// weekday unchecks one-off.
TEST_F(AlarmEditorRules, TheOneOffBoxAndTheWeekdaysExcludeEachOther) {
  AlarmEditorFields fields = Fields(7, 0);
  SetWeekday(fields, 2, true);
  SetOneOff(fields, true);
  EXPECT_TRUE(fields.oneOff);
  EXPECT_EQ(fields.weekdays, (std::array<bool, 7>{}));

  SetOneOff(fields, false);
  EXPECT_EQ(fields.weekdays, kAllDays);

  SetOneOff(fields, true);
  SetWeekday(fields, 6, true);
  EXPECT_FALSE(fields.oneOff);

  SetWeekday(fields, 6, false);
  EXPECT_FALSE(fields.oneOff) << "unchecking a weekday changes nothing else";
}

TEST_F(AlarmEditorRules, AddingToAnEmptyListGivesOneSavedAlarm) {
  AlarmEditorFields fields = Fields(7, 30, u"起床");
  fields.weekdays = {true, true, true, true, true, false, false};
  // An add with weekdays saves the alarm as enabled (the fourth Alarm argument is 1), written as 是
  // in the third column.
  EXPECT_EQ(Confirm(kAdd, fields), EditorOutcome::kClose);
  ASSERT_EQ(data.alarms.size(), 1u);
  EXPECT_EQ(data.alarms[0], Alarm(7, 30, kWorkdays, 1, u"起床"));
  // The saved line reads key=hour时minute分|weekday characters|enabled|name.
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=7时30分|一二三四五|是|起床"));
}

// An add inserts at index 0 and renumbers the keys of the alarms after it. A one-off alarm is
// saved with an empty weekday column and as enabled.
TEST_F(AlarmEditorRules, ANewAlarmGoesFirst) {
  data.alarms = {Alarm(12, 0, {}, 0), Alarm(14, 0, {}, 0)};
  AlarmEditorFields fields = Fields(6, 15);
  fields.oneOff = true;
  ASSERT_EQ(Confirm(kAdd, fields), EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=6时15分||是|", "1=12时0分||否|", "2=14时0分||否|"));
}

// The duplicate check skips the alarm being changed, so keeping 14:00 and only renaming it passes
// with no error.
TEST_F(AlarmEditorRules, AnAlarmIsNotItsOwnDuplicate) {
  data.alarms = {Alarm(12, 0, {}, 0), Alarm(14, 0, {}, 0)};
  ASSERT_EQ(Confirm(Change(1), Fields(14, 0, u"午睡")), EditorOutcome::kClose);
  EXPECT_THAT(prompts.errors, IsEmpty());
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=12时0分||否|", "1=14时0分||否|午睡"));
}

// Duplicates are found by hour and minute, in add and change mode alike. Each refusal keeps the
// dialog open, shows one error and leaves the data untouched.
TEST_F(AlarmEditorRules, ADuplicateTimeIsRefusedAndNothingChanges) {
  data.alarms = {Alarm(12, 0, {}, 0), Alarm(14, 0, {}, 0)};
  const struct {
    AlarmEditorTarget target;
    int hour;
  } cases[] = {{kAdd, 12}, {kAdd, 14}, {Change(0), 14}, {Change(1), 12}};
  const AppData before = data;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.hour);
    prompts.errors.clear();
    EXPECT_EQ(Confirm(row.target, Fields(row.hour, 0)), EditorOutcome::kStayOpen);
    EXPECT_THAT(prompts.errors, ElementsAre(u"闹钟时间已经存在，请重新修改。"));
    EXPECT_EQ(data, before);
  }
  // Saved returns nothing for the section because no refusal wrote the file.
  EXPECT_THAT(Saved(u"闹钟"), IsEmpty()) << "nothing was written";
}

// Only the name is edited, yet saving the change turns a switched-off alarm with weekdays back on.
TEST_F(AlarmEditorRules, ASwitchedOffAlarmWithWeekdaysIsSwitchedOnBySavingAChange) {
  data.alarms = {Alarm(8, 0, kWorkdays, 0)};
  AlarmEditorFields shown = InitialAlarmFields(data, Change(0), clock.Now());
  shown.name = u"早";
  ASSERT_EQ(Confirm(Change(0), shown), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].enabled, 1);
}

// With no weekdays the dialog opened with the one-off box unchecked, so the save keeps enabled at
// 0.
TEST_F(AlarmEditorRules, ASwitchedOffAlarmWithoutWeekdaysStaysOff) {
  data.alarms = {Alarm(8, 0, {}, 0)};
  AlarmEditorFields shown = InitialAlarmFields(data, Change(0), clock.Now());
  shown.name = u"早";
  ASSERT_EQ(Confirm(Change(0), shown), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].enabled, 0);
}

// The file as the user keeps it: nothing in it may change when nothing was changed.
TEST_F(AlarmEditorRules, ConfirmingWithNothingChangedWritesNothing) {
  data.alarms = {Alarm(8, 0, kWorkdays, 0, u"起床"), Alarm(9, 0, {}, 0)};
  // The bytes hold a comment line and spaces around "=", which the writer's own format (key=value
  // with no spaces) would not reproduce. An identical file after confirming therefore proves
  // nothing was written.
  const std::string stored =
      Utf16ToGbk(u"[闹钟]\r\n;mine\r\n0 = 8时0分|一二三四五|否|起床\r\n1=9时0分||否|\r\n");
  test::WriteBytes(folder.path() / "data.ini", stored);
  const AppData before = data;
  const AlarmEditorTarget target = Change(0);
  EXPECT_EQ(Confirm(target, InitialAlarmFields(data, target, clock.Now())), EditorOutcome::kClose);
  // Unlike the renamed alarm in the test above, an unchanged confirm does not switch on this alarm
  // despite its weekdays.
  EXPECT_EQ(data, before) << "the switched-off alarm stays off";
  EXPECT_EQ(test::ReadBytes(folder.path() / "data.ini"), stored);
}

// The editor holds the alarm's id. An insert before it and a swap afterwards move the alarm, but
// the change and the delete still reach it.
TEST_F(AlarmEditorRules, TheEditorChangesAndDeletesTheAlarmItOpenedWhereverItMoved) {
  data.alarms = {Alarm(7, 0, {}, 0, u"a"), Alarm(8, 0, {}, 0, u"b"), Alarm(9, 0, {}, 0, u"c")};
  const AlarmEditorTarget target = Change(1);
  const AlarmEditorFields opened = InitialAlarmFields(data, target, clock.Now());
  data.alarms.insert(data.alarms.begin(),
                     Alarm(6, 0, {}, 0, u"new"));  // another change of the list meanwhile
  AlarmEditorFields changed = opened;
  changed.name = u"b2";
  // The snapshot taken before the insert is passed as "opened", so the change is judged against
  // what the dialog showed.
  ASSERT_EQ(ConfirmAlarm(data, file, target, opened, changed, prompts), EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"闹钟"),
              ElementsAre("0=6时0分||否|new", "1=7时0分||否|a", "2=8时0分||否|b2", "3=9时0分||否|c"));
  // After the swap the list is b2, a, new, c; the delete removes b2 from position 0, giving a,
  // new, c renumbered 0 to 2.
  std::swap(data.alarms[0], data.alarms[2]);
  prompts.answer = true;
  ASSERT_EQ(DeleteAlarm(data, file, target, prompts), EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=7时0分||否|a", "1=6时0分||否|new", "2=9时0分||否|c"));
}

TEST_F(AlarmEditorRules, AGbkFileRefusesANameItCannotHoldAndNamesTheCharacter) {
  // Without a byte-order mark the data file is treated as GBK. A character GBK cannot hold is
  // refused, and the error quotes that character.
  test::WriteBytes(folder.path() / "data.ini", Utf16ToGbk(u"[设置]\r\n显示=1\r\n"));
  EXPECT_EQ(Confirm(kAdd, Fields(7, 0, u"睡觉🛌")), EditorOutcome::kStayOpen);
  EXPECT_THAT(prompts.errors, ElementsAre(u"名称中的字符“🛌”无法保存到数据文件（GBK "
                                          u"编码）中，请换用其他字符。"));
  EXPECT_THAT(data.alarms, IsEmpty());

  // A file starting with the UTF-8 byte-order mark accepts the same name.
  test::WriteBytes(folder.path() / "data.ini", "\xEF\xBB\xBF[设置]\r\n");
  EXPECT_EQ(Confirm(kAdd, Fields(7, 0, u"睡觉🛌")), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].name, u"睡觉🛌") << "a UTF-8 file holds it";
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=7时0分||否|睡觉🛌"));
}

// Fields the dialog does not show, such as fired, are carried over from the stored alarm, not
// reset.
TEST_F(AlarmEditorRules, ChangingKeepsTheFieldsTheEditorDoesNotShow) {
  data.alarms = {Alarm(8, 0, {}, 0)};
  data.alarms[0].fired = 1;
  ASSERT_EQ(Confirm(Change(0), Fields(9, 0)), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].fired, 1);
}

TEST_F(AlarmEditorRules, ALongNameIsCutTo49BytesOnACharacterBoundary) {
  // Each 闹 takes 2 GBK bytes, so 24 of them fill 48 bytes; a 25th would reach 50, past the 49-byte
  // limit.
  std::u16string name(30, u'闹');  // 60 bytes in GBK
  ASSERT_EQ(Confirm(kAdd, Fields(7, 0, name)), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].name, std::u16string(24, u'闹'));

  std::string ascii(60, 'a');
  // The second add goes to the front, so alarms[0] is the new alarm. Its 60 ASCII bytes are cut to
  // 49.
  ASSERT_EQ(Confirm(kAdd, Fields(8, 0, std::u16string(ascii.begin(), ascii.end()))), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].name, std::u16string(49, u'a'));
}

// The saved values are held to the boxes' ranges, not carried: 75 goes to 23 and -3 to 0. Carried,
// they would have become 2:57.
TEST_F(AlarmEditorRules, OutOfRangeBoxValuesAreNeverSaved) {
  ASSERT_EQ(Confirm(kAdd, Fields(75, -3)), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].hour, 23);
  EXPECT_EQ(data.alarms[0].minute, 0);
}

TEST_F(AlarmEditorRules, DeletingTheOnlyAlarmLeavesNoSection) {
  data.alarms = {Alarm(12, 0, {}, 0)};
  // Writing the section first makes its disappearance after the delete observable.
  SaveAlarms(data, file);
  prompts.answer = true;
  EXPECT_EQ(DeleteAlarm(data, file, Change(0), prompts), EditorOutcome::kClose);
  // The confirmation question is asked once before anything is removed.
  EXPECT_THAT(prompts.questions, ElementsAre(u"你要删除此闹钟吗？"));
  EXPECT_THAT(data.alarms, IsEmpty());
  EXPECT_THAT(Saved(u"闹钟"), IsEmpty());
}

// Deleting the middle alarm renumbers the later keys, so 16:00 moves from key 2 to key 1.
TEST_F(AlarmEditorRules, DeletingMovesTheLaterAlarmsUp) {
  data.alarms = {Alarm(12, 0, {}, 0), Alarm(14, 0, {}, 0), Alarm(16, 0, {}, 0)};
  prompts.answer = true;
  ASSERT_EQ(DeleteAlarm(data, file, Change(1), prompts), EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=12时0分||否|", "1=16时0分||否|"));
}

// A "no" answer keeps the dialog open and leaves both the list and the file as they were.
TEST_F(AlarmEditorRules, AnsweringNoKeepsTheDialogAndTheAlarm) {
  data.alarms = {Alarm(12, 0, {}, 0)};
  SaveAlarms(data, file);
  prompts.answer = false;
  EXPECT_EQ(DeleteAlarm(data, file, Change(0), prompts), EditorOutcome::kStayOpen);
  EXPECT_EQ(data.alarms.size(), 1u);
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=12时0分||否|"));
}

}  // namespace
}  // namespace tockle
