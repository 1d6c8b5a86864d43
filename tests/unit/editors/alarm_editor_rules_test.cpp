// The alarm editor's rules: its target, its boxes, the one-off/weekday coupling,
// the duplicate refusal, add at the front, change in place, delete, and the saves.
#include "editors/alarm_editor_rules.h"

#include <gmock/gmock.h>

#include "core/app_data_file.h"

#include "editors/editor_fixture.h"

namespace tockle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::array<uint8_t, 7> kWorkdays{1, 1, 1, 1, 1, 0, 0};
constexpr std::array<bool, 7> kAllDays{true, true, true, true, true, true, true};

AlarmEntry Alarm(int hour, int minute, std::string name = "", std::array<uint8_t, 7> weekdays = {},
                 int enabled = 0) {
  AlarmEntry alarm;
  alarm.hour = hour;
  alarm.minute = minute;
  alarm.name = std::move(name);
  alarm.weekdays = weekdays;
  alarm.enabled = enabled;
  return alarm;
}

AlarmEditorFields Fields(int hour, int minute, std::u16string name = u"") {
  AlarmEditorFields fields;
  fields.hour = hour;
  fields.minute = minute;
  fields.name = std::move(name);
  return fields;
}

constexpr AlarmEditorTarget kAdd{AlarmEditorMode::kAdd, -1};
constexpr AlarmEditorTarget Change(int index) { return {AlarmEditorMode::kChange, index}; }

TEST(AlarmEditorTarget, TheEntrySaysAddOrWhichAlarm) {
  const struct {
    int entry;
    std::size_t alarms;
    std::optional<AlarmEditorTarget> target;
  } cases[] = {
      {kNewEntry, 0, kAdd}, {kNewEntry, 3, kAdd}, {0, 1, Change(0)},     {1, 2, Change(1)},
      {1, 1, std::nullopt}, {0, 0, std::nullopt}, {-2, 3, std::nullopt},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.entry);
    EXPECT_EQ(AlarmEditorTargetFor(row.entry, row.alarms), row.target);
  }
}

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

using AlarmEditorRules = EditorTest;

TEST_F(AlarmEditorRules, AddModeStartsAtTheCurrentTimeWithNothingChecked) {
  data.alarms = {Alarm(7, 0, "x", kWorkdays, 1)};
  clock.SetTime(21, 42, 7);
  const AlarmEditorFields fields = InitialAlarmFields(data, kAdd, clock.Now());
  EXPECT_EQ(fields, Fields(21, 42));
}

TEST_F(AlarmEditorRules, ChangeModeShowsTheStoredAlarmWithWeekdaysBeforeTheOneOffBox) {
  data.alarms = {Alarm(10, 75, Utf16ToGbk(u"起床"), kWorkdays, 1), Alarm(6, 0, "", {}, 1),
                 Alarm(6, 5, "", {}, 0)};
  AlarmEditorFields withWeekdays = Fields(11, 15, u"起床");
  withWeekdays.weekdays = {true, true, true, true, true, false, false};
  AlarmEditorFields oneOff = Fields(6, 0);
  oneOff.oneOff = true;
  EXPECT_EQ(InitialAlarmFields(data, Change(0), clock.Now()), withWeekdays);
  EXPECT_EQ(InitialAlarmFields(data, Change(1), clock.Now()), oneOff);
  EXPECT_EQ(InitialAlarmFields(data, Change(2), clock.Now()), Fields(6, 5));
}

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
  EXPECT_EQ(ConfirmAlarm(data, file, kAdd, fields, prompts), EditorOutcome::kClose);
  ASSERT_EQ(data.alarms.size(), 1u);
  EXPECT_EQ(data.alarms[0], Alarm(7, 30, Utf16ToGbk(u"起床"), kWorkdays, 1));
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=7时30分|一二三四五|是|起床"));
}

TEST_F(AlarmEditorRules, ANewAlarmGoesFirst) {
  data.alarms = {Alarm(12, 0), Alarm(14, 0)};
  AlarmEditorFields fields = Fields(6, 15);
  fields.oneOff = true;
  ASSERT_EQ(ConfirmAlarm(data, file, kAdd, fields, prompts), EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=6时15分||是|", "1=12时0分||否|", "2=14时0分||否|"));
}

TEST_F(AlarmEditorRules, AnAlarmIsNotItsOwnDuplicate) {
  data.alarms = {Alarm(12, 0), Alarm(14, 0)};
  ASSERT_EQ(ConfirmAlarm(data, file, Change(1), Fields(14, 0, u"午睡"), prompts), EditorOutcome::kClose);
  EXPECT_THAT(prompts.errors, IsEmpty());
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=12时0分||否|", "1=14时0分||否|午睡"));
}

TEST_F(AlarmEditorRules, ADuplicateTimeIsRefusedAndNothingChanges) {
  data.alarms = {Alarm(12, 0), Alarm(14, 0)};
  const AppData before = data;
  const struct {
    AlarmEditorTarget target;
    int hour;
  } cases[] = {{kAdd, 12}, {kAdd, 14}, {Change(0), 14}, {Change(1), 12}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.hour);
    prompts.errors.clear();
    EXPECT_EQ(ConfirmAlarm(data, file, row.target, Fields(row.hour, 0), prompts), EditorOutcome::kStayOpen);
    EXPECT_THAT(prompts.errors, ElementsAre(u"闹钟时间已经存在，请重新修改。"));
    EXPECT_EQ(data, before);
  }
  EXPECT_THAT(Saved(u"闹钟"), IsEmpty()) << "nothing was written";
}

TEST_F(AlarmEditorRules, ASwitchedOffAlarmWithWeekdaysIsSwitchedOnBySaving) {
  data.alarms = {Alarm(8, 0, "", kWorkdays, 0)};
  const AlarmEditorFields shown = InitialAlarmFields(data, Change(0), clock.Now());
  ASSERT_EQ(ConfirmAlarm(data, file, Change(0), shown, prompts), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].enabled, 1);
}

TEST_F(AlarmEditorRules, ASwitchedOffAlarmWithoutWeekdaysStaysOff) {
  data.alarms = {Alarm(8, 0, "", {}, 0)};
  const AlarmEditorFields shown = InitialAlarmFields(data, Change(0), clock.Now());
  ASSERT_EQ(ConfirmAlarm(data, file, Change(0), shown, prompts), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].enabled, 0);
}

TEST_F(AlarmEditorRules, ChangingKeepsTheFieldsTheEditorDoesNotShow) {
  data.alarms = {Alarm(8, 0)};
  data.alarms[0].fired = 1;
  ASSERT_EQ(ConfirmAlarm(data, file, Change(0), Fields(9, 0), prompts), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].fired, 1);
}

TEST_F(AlarmEditorRules, ALongNameIsCutTo49BytesOnACharacterBoundary) {
  std::u16string name(30, u'闹');  // 60 bytes in GBK
  ASSERT_EQ(ConfirmAlarm(data, file, kAdd, Fields(7, 0, name), prompts), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].name, Utf16ToGbk(std::u16string(24, u'闹')));

  std::string ascii(60, 'a');
  ASSERT_EQ(ConfirmAlarm(data, file, kAdd, Fields(8, 0, std::u16string(ascii.begin(), ascii.end())), prompts),
            EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].name, std::string(49, 'a'));
}

TEST_F(AlarmEditorRules, OutOfRangeBoxValuesAreNeverSaved) {
  ASSERT_EQ(ConfirmAlarm(data, file, kAdd, Fields(75, -3), prompts), EditorOutcome::kClose);
  EXPECT_EQ(data.alarms[0].hour, 23);
  EXPECT_EQ(data.alarms[0].minute, 0);
}

TEST_F(AlarmEditorRules, DeletingTheOnlyAlarmLeavesNoSection) {
  data.alarms = {Alarm(12, 0)};
  SaveAlarms(data, file);
  prompts.answer = true;
  EXPECT_EQ(DeleteAlarm(data, file, Change(0), prompts), EditorOutcome::kClose);
  EXPECT_THAT(prompts.questions, ElementsAre(u"你要删除此闹钟吗？"));
  EXPECT_THAT(data.alarms, IsEmpty());
  EXPECT_THAT(Saved(u"闹钟"), IsEmpty());
}

TEST_F(AlarmEditorRules, DeletingMovesTheLaterAlarmsUp) {
  data.alarms = {Alarm(12, 0), Alarm(14, 0), Alarm(16, 0)};
  prompts.answer = true;
  ASSERT_EQ(DeleteAlarm(data, file, Change(1), prompts), EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=12时0分||否|", "1=16时0分||否|"));
}

TEST_F(AlarmEditorRules, AnsweringNoKeepsTheDialogAndTheAlarm) {
  data.alarms = {Alarm(12, 0)};
  SaveAlarms(data, file);
  prompts.answer = false;
  EXPECT_EQ(DeleteAlarm(data, file, Change(0), prompts), EditorOutcome::kStayOpen);
  EXPECT_EQ(data.alarms.size(), 1u);
  EXPECT_THAT(Saved(u"闹钟"), ElementsAre("0=12时0分||否|"));
}

}  // namespace
}  // namespace tockle
