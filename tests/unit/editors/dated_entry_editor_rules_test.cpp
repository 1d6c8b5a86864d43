// The birthday and schedule editor's rules: what it opens with, the lunar or
// Gregorian date it stores, name cleaning and the per-list duplicate refusal,
// the saves with their recomputed order, the entry it keeps to whatever the
// list does meanwhile, and the delete.
#include "editors/dated_entry_editor_rules.h"

#include <gmock/gmock.h>

#include "calendar/reminder_dates.h"
#include "core/file_helpers.h"
#include "editors/editor_fixture.h"
#include "records.h"
#include "store/app_data_file.h"

namespace tockle {
namespace {

using test::Dated;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Add targets for each list, both with kNoEntryId.
constexpr DatedEntryTarget kNewBirthday{DatedList::kBirthdays, kNoEntryId};
constexpr DatedEntryTarget kNewSchedule{DatedList::kSchedules, kNoEntryId};
// An id no entry has.
constexpr uint32_t kGoneId = 0xFFFFFF;

class DatedEntryEditorRules : public EditorTest {
 protected:
  // The editor's target for the entry at `index`, as the main window opens it.
  DatedEntryTarget Target(DatedList list, std::size_t index) {
    // An index past the end gives kGoneId, so Birthday(1) on a one-entry list targets no entry at
    // all.
    auto& entries = DatedEntries(data, list);
    return {list, index < entries.size() ? EntryIdAt(data, entries, index) : kGoneId};
  }
  DatedEntryTarget Birthday(std::size_t index) { return Target(DatedList::kBirthdays, index); }
  DatedEntryTarget Schedule(std::size_t index) { return Target(DatedList::kSchedules, index); }
  // Opens the editor on the target and presses "确定" with what it showed, changed by `edit`.
  template <typename Edit>
  EditorOutcome OpenAndConfirm(DatedEntryTarget target, Edit edit) {
    // The opening fields are captured before the edit, so ConfirmDatedEntry can tell an unchanged
    // confirm from a change.
    const DatedEntryFields opened = InitialDatedEntryFields(data, target, clock.Now());
    DatedEntryFields fields = opened;
    edit(fields);
    return ConfirmDatedEntry(data, file, clock, target, opened, fields, prompts);
  }
  EditorOutcome OpenAndConfirm(DatedEntryTarget target) {
    // Confirms exactly what the dialog opened with.
    return OpenAndConfirm(target, [](DatedEntryFields&) {});
  }
  static auto Named(std::u16string name) {
    // Copies the name into the lambda so it stays valid after Named returns.
    return [name](DatedEntryFields& fields) { fields.name = name; };
  }
  // Today's date on the fake clock, which UpdateBirthdayDates and UpdateScheduleDates need to
  // compute days left and age.
  DateValue Today() const {
    const LocalTime now = clock.Now();
    return DateFromYmd(now.year, now.month, now.day);
  }
};

// Captions depend on the list and on add versus change. TargetsAnEntry is false both for an add
// target and for an id no entry holds.
TEST_F(DatedEntryEditorRules, CaptionsAndLabelsFollowTheListAndTheMode) {
  data.birthdays = {Dated(u"甲", kGregorian, 2000, 1, 1)};
  data.schedules = {Dated(u"乙", kGregorian, 2000, 1, 1)};
  EXPECT_EQ(DatedEntryCaption(kNewBirthday), u"新增生日");
  EXPECT_EQ(DatedEntryCaption(Birthday(0)), u"修改生日");
  EXPECT_EQ(DatedEntryCaption(kNewSchedule), u"新增日程");
  EXPECT_EQ(DatedEntryCaption(Schedule(0)), u"修改日程");
  EXPECT_EQ(NameLabel(DatedList::kBirthdays), u"姓名：");
  EXPECT_EQ(NameLabel(DatedList::kSchedules), u"名称：");
  EXPECT_EQ(DateLabel(DatedList::kBirthdays), u"生日：");
  EXPECT_EQ(DateLabel(DatedList::kSchedules), u"日期：");
  EXPECT_THAT(AdvanceDayItems(), ElementsAre(u"提前0天提醒", u"提前1天提醒", u"提前2天提醒", u"提前3天提醒",
                                             u"提前4天提醒", u"提前5天提醒", u"提前6天提醒", u"提前7天提醒"));
  EXPECT_THAT(RepeatItems(), ElementsAre(u"不重复(一次性)", u"按年重复(忽略年份)", u"按月重复(忽略年月)",
                                         u"按周重复(忽略年月日)"));
  EXPECT_TRUE(TargetsAnEntry(data, Birthday(0)));
  EXPECT_FALSE(TargetsAnEntry(data, Birthday(1)));
  EXPECT_FALSE(TargetsAnEntry(data, kNewSchedule));
}

TEST_F(DatedEntryEditorRules, ANewBirthdayOpensOnTodayAsALunarDateAndSavesTodaysLunarDate) {
  const struct {
    LocalTime now;
    LunarDate lunar;
    int32_t kind;
    int32_t daysLeft;
  } cases[] = {
      {{2024, 5, 17, 9, 5, 7, 0, 5}, {2024, 4, 10, false}, kLunar, 0},
      // A birthday in a leap month recurs in the regular month: next year's 四月初一.
      {{2020, 5, 23, 21, 30, 0, 0, 6}, {2020, 4, 1, true}, kLunarLeap, 354},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.now.year);
    // The list is cleared each round, so only the last case's birthday is left to be saved.
    data.birthdays.clear();
    clock.Set(row.now);
    const DatedEntryFields fields = InitialDatedEntryFields(data, kNewBirthday, clock.Now());
    // The date-time field shows today at 0:00, whatever the clock's time of day.
    EXPECT_EQ(fields.when, (DateTimeFieldValue{row.now.year, row.now.month, row.now.day, 0, 0}));
    EXPECT_EQ(fields.calendar, CalendarOption::kLunar);
    EXPECT_EQ(ChosenLunarDate(fields.lunar), row.lunar);
    EXPECT_EQ(fields.advanceDays, 0);
    // The same fields are passed as opened and as confirmed, which is what pressing 确定 without
    // touching anything does.
    ASSERT_EQ(ConfirmDatedEntry(data, file, clock, kNewBirthday, fields, fields, prompts),
              EditorOutcome::kClose);
    ASSERT_EQ(data.birthdays.size(), 1u);
    const BirthdayEntry& saved = data.birthdays[0];
    EXPECT_EQ(saved.calendarKind, row.kind);
    EXPECT_EQ((LunarDate{saved.year, saved.month, saved.day, saved.calendarKind == kLunarLeap}), row.lunar);
    EXPECT_EQ(saved.hour, 0);
    EXPECT_EQ(saved.minute, 0);
    EXPECT_EQ(saved.daysLeft, row.daysLeft);
  }
  // The leap month is written with 闰 before its month number.
  EXPECT_THAT(Saved(u"生日"), ElementsAre("0=|农历|2020年闰4月1日0时0分|提前0天提醒"));
}

TEST_F(DatedEntryEditorRules, ANewScheduleOpensAsAGregorianDateThatHappensOnce) {
  DatedEntryFields fields = InitialDatedEntryFields(data, kNewSchedule, clock.Now());
  EXPECT_EQ(fields.calendar, CalendarOption::kGregorian);
  // A new schedule starts with no repeat item chosen; it is stored as repeatRule -1 and written as
  // 不重复(一次性).
  EXPECT_EQ(fields.repeat, kNoPosition);
  fields.when = {2024, 8, 1, 9, 30};  // the day picked in the field is the day stored
  ASSERT_EQ(ConfirmDatedEntry(data, file, clock, kNewSchedule, fields, fields, prompts),
            EditorOutcome::kClose);
  ASSERT_EQ(data.schedules.size(), 1u);
  EXPECT_EQ(data.schedules[0].calendarKind, kGregorian);
  EXPECT_EQ(data.schedules[0].repeatRule, -1);
  EXPECT_THAT(Saved(u"日程"), ElementsAre("0=|公历|2024年8月1日9时30分|提前0天提醒|不重复(一次性)"));
  // Only the section of the edited list is written.
  EXPECT_THAT(Saved(u"生日"), IsEmpty()) << "only the edited list is saved";
}

// Each entry is confirmed unchanged in turn and then found again by name, so the check does not
// rely on its position. No section may be written.
TEST_F(DatedEntryEditorRules, EntriesOpenedAndSavedUnchangedStayTheSame) {
  data.birthdays = {Dated(u"公历", kGregorian, 1990, 2, 28), Dated(u"农历", kLunar, 1985, 12, 30),
                    Dated(u"闰月", kLunarLeap, 2020, 4, 29), Dated(u"晚上", kGregorian, 2001, 7, 4)};
  data.birthdays[3].hour = 23;
  data.birthdays[3].minute = 59;
  data.birthdays[3].advanceDays = 7;
  data.schedules = {Dated(u"每周", kLunar, 2023, 2, 1, kRepeatWeekly), Dated(u"一次", kGregorian, 2030, 1, 1),
                    Dated(u"每月", kLunarLeap, 2023, 2, 15, kRepeatMonthly)};
  // Days left and age are computed as a save would, so the comparison with the stored entry
  // matches.
  UpdateBirthdayDates(data.birthdays, Today());
  UpdateScheduleDates(data.schedules, Today());
  for (const DatedList list : {DatedList::kBirthdays, DatedList::kSchedules}) {
    const std::vector<BirthdayEntry>& entries = DatedEntries(data, list);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const BirthdayEntry before = entries[i];
      ASSERT_EQ(OpenAndConfirm(Target(list, i)), EditorOutcome::kClose);
      const auto stored = std::find_if(entries.begin(), entries.end(),
                                       [&](const BirthdayEntry& entry) { return entry.name == before.name; });
      ASSERT_NE(stored, entries.end());
      EXPECT_EQ(*stored, before) << before.name.size();
    }
  }
  EXPECT_THAT(prompts.errors, IsEmpty());
  EXPECT_THAT(Saved(u"生日"), IsEmpty()) << "nothing changed, nothing written";
}

// On the fixture's day, 2024-05-17, the changed birthday 2001-05-18 is due in 1 day and turns 23.
// It is sorted ahead of 近, due on 05-20.
TEST_F(DatedEntryEditorRules, AChangedEntryIsWrittenInPlaceAndTheListSortedAgain) {
  data.birthdays = {Dated(u"近", kGregorian, 2000, 5, 20), Dated(u"远", kGregorian, 2000, 9, 1)};
  UpdateBirthdayDates(data.birthdays, Today());
  ASSERT_EQ(OpenAndConfirm(Birthday(1),
                           [](DatedEntryFields& fields) {
                             fields.when = {2001, 5, 18, 7, 45};
                             fields.calendar = CalendarOption::kGregorian;
                             fields.advanceDays = 2;
                           }),
            EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"生日"), ElementsAre("0=远|公历|2001年5月18日7时45分|提前2天提醒",
                                          "1=近|公历|2000年5月20日0时0分|提前0天提醒"));
  EXPECT_EQ(data.birthdays[0].daysLeft, 1);
  EXPECT_EQ(data.birthdays[0].age, 23);
}

TEST_F(DatedEntryEditorRules, TheChosenLeapItemIsStoredAsKindTwoWithTheLeapMonthsNumber) {
  ASSERT_EQ(OpenAndConfirm(kNewSchedule,
                           [](DatedEntryFields& fields) {
                             fields.calendar = CalendarOption::kLunar;
                             // Year items count from kFirstLunarYear; month and day items are
                             // zero-based.
                             fields.lunar = ChooseLunarYear(fields.lunar, 2023 - kFirstLunarYear);
                             // In 2023 the month items run 正, 二, 闰二, so item 2 is the leap month.
                             // Day item 14 is day 15, and the save writes 闰2月15日.
                             fields.lunar = ChooseLunarMonth(fields.lunar, 2);  // 闰二月
                             fields.lunar = ChooseLunarDay(fields.lunar, 14);
                             fields.repeat = kRepeatYearly;
                           }),
            EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"日程"), ElementsAre("0=|农历|2023年闰2月15日0时0分|提前0天提醒|按年重复(忽略年份)"));
}

// With the Gregorian option the date field alone is stored, even for a year as early as 1650 and
// whatever the lunar lists hold.
TEST_F(DatedEntryEditorRules, GregorianStoresTheFieldsDateWhateverTheLunarListsShow) {
  ASSERT_EQ(OpenAndConfirm(kNewBirthday,
                           [](DatedEntryFields& fields) {
                             fields.calendar = CalendarOption::kGregorian;
                             fields.when = {1650, 3, 4, 8, 9};
                             fields.lunar = LunarChoiceForDate({2020, 5, 23});
                           }),
            EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"生日"), ElementsAre("0=|公历|1650年3月4日8时9分|提前0天提醒"));
}

// 2150 lies past the lunar table. Whether lunar or no calendar is chosen, the Gregorian date from
// the field is stored instead of an empty lunar date.
TEST_F(DatedEntryEditorRules, ALunarChoiceOutsideTheTableStoresTheGregorianDateNotAnEmptyLunarOne) {
  for (const CalendarOption calendar : {CalendarOption::kLunar, CalendarOption::kNone}) {
    data.schedules.clear();
    ASSERT_EQ(OpenAndConfirm(kNewSchedule,
                             [calendar](DatedEntryFields& fields) {
                               fields.calendar = calendar;
                               fields.when = {2150, 6, 1, 12, 0};
                               fields.lunar = LunarChoiceForDate({2150, 6, 1});
                             }),
              EditorOutcome::kClose);
    EXPECT_THAT(Saved(u"日程"), ElementsAre("0=|公历|2150年6月1日12时0分|提前0天提醒|不重复(一次性)"));
  }
}

// Stored values are mapped onto the controls. 1200-05-05 25:75 shows as 1601-01-01 2:15. Month 13
// day 0 shows as 2021-12-31. Nine days ahead shows as 7, the last item. Repeat rule 7, which has
// no item, shows as none.
TEST_F(DatedEntryEditorRules, StoredValuesTheControlsCannotShowAreBroughtIntoTheirRange) {
  data.birthdays = {Dated(u"早", kGregorian, 1200, 5, 5), Dated(u"月", kGregorian, 2021, 13, 0),
                    Dated(u"假闰", kLunarLeap, 2021, 4, 1)};
  data.birthdays[0].hour = 25;
  data.birthdays[0].minute = 75;
  data.birthdays[1].advanceDays = 9;
  data.schedules = {Dated(u"规则", kGregorian, 2021, 1, 1, 7)};
  const DatedEntryFields early = InitialDatedEntryFields(data, Birthday(0), clock.Now());
  EXPECT_EQ(early.when, (DateTimeFieldValue{1601, 1, 1, 2, 15}));
  EXPECT_EQ(early.lunar, LunarListChoice{});
  const DatedEntryFields month13 = InitialDatedEntryFields(data, Birthday(1), clock.Now());
  EXPECT_EQ(month13.when, (DateTimeFieldValue{2021, 12, 31, 0, 0}));
  EXPECT_EQ(month13.advanceDays, 7);
  // 2021 has no leap month: the lunar date names no day, the month itself is nearest.
  const DatedEntryFields noLeap = InitialDatedEntryFields(data, Birthday(2), clock.Now());
  EXPECT_EQ(noLeap.calendar, CalendarOption::kLunar);
  EXPECT_EQ(noLeap.when, WithDate({}, YmdFromDate(LunarToSolar(2021, 4, 1, false))));
  EXPECT_EQ(ChosenLunarDate(noLeap.lunar), (LunarDate{2021, 4, 1, false}));
  // Repeat rule 7 has no item in RepeatItems, so no repeat is selected.
  EXPECT_EQ(InitialDatedEntryFields(data, Schedule(0), clock.Now()).repeat, kNoPosition);
}

// A leap-fourth-month date in 2020 shows as Gregorian 2020-05-25 with lunar items {year, 4, 2}.
// Month item 4 is the leap fourth month after 正 through 四, and day item 2 is day 3.
TEST_F(DatedEntryEditorRules, ChangeModeShowsTheStoredEntry) {
  data.schedules = {Dated(u"会", kLunarLeap, 2020, 4, 3, kRepeatMonthly)};
  data.schedules[0].hour = 14;
  data.schedules[0].minute = 30;
  data.schedules[0].advanceDays = 3;
  const DatedEntryFields fields = InitialDatedEntryFields(data, Schedule(0), clock.Now());
  EXPECT_EQ(fields.name, u"会");
  EXPECT_EQ(fields.calendar, CalendarOption::kLunar);
  EXPECT_EQ(fields.when, (DateTimeFieldValue{2020, 5, 25, 14, 30}));
  EXPECT_EQ(fields.lunar, (LunarListChoice{2020 - kFirstLunarYear, 4, 2}));
  EXPECT_EQ(fields.advanceDays, 3);
  EXPECT_EQ(fields.repeat, kRepeatMonthly);
}

// Only spaces at the ends are trimmed. The separators "|", "=" and "," stay in the stored name and
// are written into the line as they are.
TEST_F(DatedEntryEditorRules, NamesAreStoredAsTypedExceptForSpacesAtTheirEnds) {
  ASSERT_EQ(OpenAndConfirm(kNewBirthday, Named(u"  [阿伟]=三,李|四 ")), EditorOutcome::kClose);
  EXPECT_EQ(data.birthdays[0].name, u"[阿伟]=三,李|四");
  EXPECT_THAT(Saved(u"生日"), ElementsAre("0=[阿伟]=三,李|四|农历|2024年4月10日0时0分|提前0天提醒"));
}

// Names are compared after trimming and only within their own list. Renaming an entry to a
// sibling's name is refused.
TEST_F(DatedEntryEditorRules, ADuplicateNameIsRefusedWithinItsListOnly) {
  data.birthdays = {Dated(u"小明", kGregorian, 2000, 1, 1), Dated(u"a b", kGregorian, 2000, 1, 2)};
  data.schedules = {Dated(u"开会", kGregorian, 2030, 1, 1), Dated(u"交税", kGregorian, 2030, 2, 1)};
  const AppData before = data;
  const struct {
    DatedEntryTarget target;
    std::u16string name;
    std::u16string message;
  } refused[] = {
      {kNewBirthday, u"小明", u"你设置的生日已经存在了，不需要重复增加。"},
      {kNewBirthday, u" a b ", u"你设置的生日已经存在了，不需要重复增加。"},  // trimmed first
      {Birthday(0), u"a b", u"你设置的生日已经存在了，不需要重复增加。"},
      {Schedule(1), u"开会", u"你设置的日程已经存在了，不需要重复增加。"},
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(Utf16ToUtf8(row.name));
    prompts.errors.clear();
    EXPECT_EQ(OpenAndConfirm(row.target, Named(row.name)), EditorOutcome::kStayOpen);
    EXPECT_THAT(prompts.errors, ElementsAre(row.message));
    EXPECT_EQ(data, before);
  }
  EXPECT_THAT(Saved(u"生日"), IsEmpty());
  EXPECT_THAT(Saved(u"日程"), IsEmpty());

  // Keeping its own name passes, and a birthday's name is free for a schedule.
  EXPECT_EQ(OpenAndConfirm(Schedule(0), Named(u"开会")), EditorOutcome::kClose) << "its own name";
  EXPECT_EQ(OpenAndConfirm(kNewSchedule, Named(u"小明")), EditorOutcome::kClose) << "across lists";
  EXPECT_EQ(data.schedules.size(), 3u);
}

// A name is cut to at most 49 bytes without splitting a character. "a" plus 24 名 is exactly 1 + 48
// = 49 bytes.
TEST_F(DatedEntryEditorRules, ALongNameIsCutTo49BytesOnACharacterBoundary) {
  const struct {
    std::u16string typed;
    std::u16string stored;
  } cases[] = {
      {std::u16string(50, u'名'), std::u16string(24, u'名')},  // 100 bytes; 48 is the last boundary
      {u"a" + std::u16string(49, u'名'), u"a" + std::u16string(24, u'名')},
      {std::u16string(50, u'x'), std::u16string(49, u'x')},
  };
  for (const auto& row : cases) {
    data.birthdays.clear();
    ASSERT_EQ(OpenAndConfirm(kNewBirthday, Named(row.typed)), EditorOutcome::kClose);
    EXPECT_EQ(data.birthdays[0].name, row.stored);
  }
  // Names that differ only past the cut are the same stored name.
  EXPECT_EQ(OpenAndConfirm(kNewBirthday, Named(std::u16string(49, u'x') + u"y")), EditorOutcome::kStayOpen);
}

// The prompts start answering no, so the first delete only asks. Once the answer is yes, removing
// "a" leaves c and b in their old order rather than re-sorting.
TEST_F(DatedEntryEditorRules, NoKeepsTheEntryAndYesRemovesItWithoutSorting) {
  data.schedules = {Dated(u"c", kGregorian, 2030, 3, 1), Dated(u"a", kGregorian, 2030, 1, 1),
                    Dated(u"b", kGregorian, 2030, 2, 1)};
  const AppData before = data;
  EXPECT_EQ(DeleteDatedEntry(data, file, Schedule(1), prompts), EditorOutcome::kStayOpen);
  EXPECT_THAT(prompts.questions, ElementsAre(u"你要删除这个吗？"));
  EXPECT_EQ(data, before);
  EXPECT_THAT(Saved(u"日程"), IsEmpty());

  prompts.answer = true;
  EXPECT_EQ(DeleteDatedEntry(data, file, Schedule(1), prompts), EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"日程"), ElementsAre("0=c|公历|2030年3月1日0时0分|提前0天提醒|不重复(一次性)",
                                          "1=b|公历|2030年2月1日0时0分|提前0天提醒|不重复(一次性)"));
  // Schedule(0) is rebuilt from the current list each time, so the two calls remove c and then b.
  EXPECT_EQ(DeleteDatedEntry(data, file, Schedule(0), prompts), EditorOutcome::kClose);
  EXPECT_EQ(DeleteDatedEntry(data, file, Schedule(0), prompts), EditorOutcome::kClose);
  EXPECT_THAT(data.schedules, IsEmpty());
  EXPECT_THAT(Saved(u"日程"), IsEmpty());
}

// Birthday(1) carries an id no entry has. Confirm and delete both close without touching the list
// or asking, and deleting with an add target does nothing.
TEST_F(DatedEntryEditorRules, AnEntryThatIsNoLongerInItsListIsLeftAlone) {
  data.birthdays = {Dated(u"甲", kGregorian, 2000, 1, 1)};
  const AppData before = data;
  prompts.answer = true;
  DatedEntryFields fields = InitialDatedEntryFields(data, kNewBirthday, clock.Now());
  const DatedEntryFields opened = fields;
  fields.name = u"乙";
  EXPECT_EQ(ConfirmDatedEntry(data, file, clock, Birthday(1), opened, fields, prompts),
            EditorOutcome::kClose);
  EXPECT_EQ(DeleteDatedEntry(data, file, Birthday(1), prompts), EditorOutcome::kClose);
  EXPECT_EQ(DeleteDatedEntry(data, file, kNewBirthday, prompts), EditorOutcome::kClose);
  EXPECT_EQ(data, before);
  EXPECT_THAT(prompts.questions, IsEmpty());
}

// Midnight re-sorts the list under an open editor: the birthday due today moves
// to the end of the list, and the editor still changes and deletes that one.
TEST_F(DatedEntryEditorRules, AnEditorOpenAcrossMidnightKeepsToTheEntryItOpened) {
  data.birthdays = {Dated(u"今天", kGregorian, 2000, 5, 17), Dated(u"明天", kGregorian, 2000, 5, 18),
                    Dated(u"后天", kGregorian, 2000, 5, 19)};
  UpdateBirthdayDates(data.birthdays, Today());
  SortBirthdays(data.birthdays);
  ASSERT_EQ(data.birthdays[0].name, u"今天");
  const DatedEntryTarget target = Birthday(0);
  const DatedEntryFields opened = InitialDatedEntryFields(data, target, clock.Now());

  // One second past the next midnight, today's birthday from before now has its next date a year
  // away.
  clock.Set({2024, 5, 18, 0, 0, 1, 0, 6});
  UpdateBirthdayDates(data.birthdays, Today());
  SortBirthdays(data.birthdays);
  ASSERT_EQ(data.birthdays[2].name, u"今天");

  DatedEntryFields changed = opened;
  changed.name = u"昨天";
  ASSERT_EQ(ConfirmDatedEntry(data, file, clock, target, opened, changed, prompts), EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"生日"), ElementsAre("0=明天|公历|2000年5月18日0时0分|提前0天提醒",
                                          "1=后天|公历|2000年5月19日0时0分|提前0天提醒",
                                          "2=昨天|公历|2000年5月17日0时0分|提前0天提醒"));
  // The swap moves 昨天 to position 0, yet the delete still removes it by id.
  std::swap(data.birthdays[0], data.birthdays[2]);
  prompts.answer = true;
  ASSERT_EQ(DeleteDatedEntry(data, file, target, prompts), EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"生日"), ElementsAre("0=后天|公历|2000年5月19日0时0分|提前0天提醒",
                                          "1=明天|公历|2000年5月18日0时0分|提前0天提醒"));
}

// A leap month the year does not have: shown on the nearest real day, and kept
// as stored unless the user changes the entry.
TEST_F(DatedEntryEditorRules, ALunarDateThatDoesNotExistStaysAsStoredWhenConfirmedUnchanged) {
  data.birthdays = {Dated(u"假闰", kLunarLeap, 2021, 4, 1)};
  // Stored bytes kept for a byte-for-byte check that an unchanged confirm leaves the file alone.
  const std::string stored = Utf16ToGbk(u"[生日]\r\n0=假闰|农历|2021年闰4月1日0时0分|提前0天提醒\r\n");
  test::WriteBytes(folder.path() / "data.ini", stored);
  const BirthdayEntry before = data.birthdays[0];
  ASSERT_EQ(OpenAndConfirm(Birthday(0)), EditorOutcome::kClose);
  EXPECT_EQ(data.birthdays[0], before);
  EXPECT_EQ(test::ReadBytes(folder.path() / "data.ini"), stored);

  // Any change writes the regular fourth month that the dialog showed, with no 闰 marker.
  ASSERT_EQ(OpenAndConfirm(Birthday(0), Named(u"真")), EditorOutcome::kClose);
  EXPECT_THAT(Saved(u"生日"), ElementsAre("0=真|农历|2021年4月1日0时0分|提前0天提醒"))
      << "a change stores the real day it showed, never 1899-12-30";
}

TEST_F(DatedEntryEditorRules, AGbkFileRefusesANameItCannotHold) {
  test::WriteBytes(folder.path() / "data.ini", Utf16ToGbk(u"[设置]\r\n显示=1\r\n"));
  // 𠮷 lies outside GBK, so the name is refused with that character quoted, and no birthday is
  // added.
  EXPECT_EQ(OpenAndConfirm(kNewBirthday, Named(u"𠮷田")), EditorOutcome::kStayOpen);
  EXPECT_THAT(prompts.errors,
              ElementsAre(u"名称中的字符“𠮷”无法保存到数据文件（GBK 编码）中，请换用其他字符。"));
  EXPECT_THAT(data.birthdays, IsEmpty());
}

}  // namespace
}  // namespace tockle
