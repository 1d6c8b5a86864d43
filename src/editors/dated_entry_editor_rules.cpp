// The birthday and schedule editor's rules, free of any window: the dialog only
// binds its controls to them.
#include "editors/dated_entry_editor_rules.h"

#include <algorithm>

#include "calendar/reminder_dates.h"
#include "core/repeat_rule_texts.h"
#include "editors/alarm_editor_rules.h"
#include "editors/name_rules.h"
#include "store/app_data_file.h"

namespace tockle {
namespace {

constexpr int kLastAdvanceDay = 7;
constexpr std::u16string_view kDuplicateBirthday = u"你设置的生日已经存在了，不需要重复增加。";
constexpr std::u16string_view kDuplicateSchedule = u"你设置的日程已经存在了，不需要重复增加。";
constexpr std::u16string_view kDeleteQuestion = u"你要删除这个吗？";

bool IsLunarKind(int32_t kind) { return kind == kLunar || kind == kLunarLeap; }

// A stored date carried into the field's range: a hand-edited month 13 or day 0
// normalises as the calendar does, a year outside 1601-9999 stops at that end.
CivilDate FieldDate(DateValue date) {
  if (date < DateFromYmd(kFirstFieldYear, 1, 1)) return {kFirstFieldYear, 1, 1};
  if (date > DateFromYmd(kLastFieldYear, 12, 31)) return {kLastFieldYear, 12, 31};
  return YmdFromDate(date);
}

// A hand-kept leap month the year does not have, or a day 30 of a short month,
// names no day; the month itself, then its last day, is the nearest that does.
DateValue StoredLunarDate(const BirthdayEntry& entry) {
  const bool leap = entry.calendarKind == kLunarLeap;
  if (const DateValue date = LunarToSolar(entry.year, entry.month, entry.day, leap); date != 0) return date;
  if (leap) {
    if (const DateValue date = LunarToSolar(entry.year, entry.month, entry.day, false); date != 0)
      return date;
  }
  if (entry.year < kFirstLunarYear || entry.year > kLastLunarYear || entry.month < 1 || entry.month > 12) {
    return 0;
  }
  return LunarToSolar(entry.year, entry.month, LunarMonthDays(entry.year, entry.month), false);
}

DateValue StoredDate(const BirthdayEntry& entry) {
  if (IsLunarKind(entry.calendarKind)) return StoredLunarDate(entry);
  return DateFromYmd(entry.year, entry.month, entry.day);
}

bool NameTaken(const std::vector<BirthdayEntry>& list, std::optional<std::size_t> except,
               std::u16string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i != except && list[i].name == name) return true;
  }
  return false;
}

std::optional<std::size_t> ChangedEntry(const AppData& data, DatedEntryTarget target) {
  return IndexOfEntry(DatedEntries(data, target.list), target.id);
}

void WriteDate(BirthdayEntry& entry, const DatedEntryFields& fields) {
  entry.calendarKind = kGregorian;
  entry.year = fields.when.year;
  entry.month = fields.when.month;
  entry.day = fields.when.day;
  entry.hour = fields.when.hour;
  entry.minute = fields.when.minute;
  if (fields.calendar == CalendarOption::kGregorian) return;
  // Outside the lunar table the lists name no date; the field's Gregorian date
  // is then the only true one, and a lunar 0 would be no date at all.
  const std::optional<LunarDate> lunar = ChosenLunarDate(fields.lunar);
  if (!lunar) return;
  entry.calendarKind = lunar->isLeap ? kLunarLeap : kLunar;
  entry.year = lunar->year;
  entry.month = lunar->month;
  entry.day = lunar->day;
}

void UpdateSortAndSave(AppData& data, DataFile& file, DatedList list, DateValue today) {
  if (list == DatedList::kBirthdays) {
    UpdateBirthdayDates(data.birthdays, today);
    SortBirthdays(data.birthdays);
    SaveBirthdays(data, file);
  } else {
    UpdateScheduleDates(data.schedules, today);
    SortSchedules(data.schedules);
    SaveSchedules(data, file);
  }
}

}  // namespace

bool TargetsAnEntry(const AppData& data, DatedEntryTarget target) {
  return ChangedEntry(data, target).has_value();
}

bool Adding(DatedEntryTarget target) { return target.id == kNoEntryId; }

std::u16string_view DatedEntryCaption(DatedEntryTarget target) {
  const bool adding = Adding(target);
  if (target.list == DatedList::kBirthdays) return adding ? u"新增生日" : u"修改生日";
  return adding ? u"新增日程" : u"修改日程";
}

std::u16string_view NameLabel(DatedList list) {
  return list == DatedList::kBirthdays ? u"姓名：" : u"名称：";
}

std::u16string_view DateLabel(DatedList list) {
  return list == DatedList::kBirthdays ? u"生日：" : u"日期：";
}

std::vector<std::u16string> AdvanceDayItems() {
  std::vector<std::u16string> items;
  for (int days = 0; days <= kLastAdvanceDay; ++days) {
    std::u16string item = u"提前";
    item += static_cast<char16_t>(u'0' + days);
    item += u"天提醒";
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<std::u16string> RepeatItems() { return {kRepeatRuleTexts.begin(), kRepeatRuleTexts.end()}; }

DateTimeFieldValue WithDate(DateTimeFieldValue value, CivilDate date) {
  value.year = date.year;
  value.month = date.month;
  value.day = date.day;
  return value;
}

DatedEntryFields InitialDatedEntryFields(const AppData& data, DatedEntryTarget target, const LocalTime& now) {
  DatedEntryFields fields;
  const std::optional<std::size_t> changed = ChangedEntry(data, target);
  if (!changed) {
    fields.when = WithDate({}, FieldDate(DateFromYmd(now.year, now.month, now.day)));
    // A date picked in the field is the day the user means, not that day's lunar date.
    fields.calendar =
        target.list == DatedList::kBirthdays ? CalendarOption::kLunar : CalendarOption::kGregorian;
  } else {
    const BirthdayEntry& entry = DatedEntries(data, target.list)[*changed];
    const TimeOfDay time = CarriedTimeOfDay(entry.hour, entry.minute);
    fields.when = WithDate({0, 0, 0, time.hour, time.minute}, FieldDate(StoredDate(entry)));
    fields.name = entry.name;
    fields.calendar = IsLunarKind(entry.calendarKind) ? CalendarOption::kLunar : CalendarOption::kGregorian;
    fields.advanceDays = std::clamp<int>(entry.advanceDays, 0, kLastAdvanceDay);
    const bool knownRule = entry.repeatRule >= kRepeatOnce && entry.repeatRule <= kRepeatWeekly;
    if (target.list == DatedList::kSchedules && knownRule) fields.repeat = entry.repeatRule;
  }
  fields.lunar = LunarChoiceForDate({fields.when.year, fields.when.month, fields.when.day});
  return fields;
}

EditorOutcome ConfirmDatedEntry(AppData& data, DataFile& file, const Clock& clock, DatedEntryTarget target,
                                const DatedEntryFields& opened, const DatedEntryFields& fields,
                                EditorPrompts& prompts) {
  const bool adding = Adding(target);
  const std::optional<std::size_t> changed = ChangedEntry(data, target);
  if (!adding && (!changed || fields == opened)) return EditorOutcome::kClose;
  std::vector<BirthdayEntry>& list = DatedEntries(data, target.list);
  // Compared as it will be stored, so two names that differ only past the cut
  // cannot both end up in the list.
  const std::u16string name(NameThatFits(StorableName(fields.name)));
  if (NameTaken(list, changed, name)) {
    prompts.ShowError(target.list == DatedList::kBirthdays ? kDuplicateBirthday : kDuplicateSchedule);
    return EditorOutcome::kStayOpen;
  }
  if (const auto refusal = NameRefusal(name, file.Encoding())) {
    prompts.ShowError(*refusal);
    return EditorOutcome::kStayOpen;
  }
  if (adding) list.emplace_back();
  BirthdayEntry& entry = adding ? list.back() : list[*changed];
  entry.name = name;
  WriteDate(entry, fields);
  entry.advanceDays = std::clamp(fields.advanceDays, 0, kLastAdvanceDay);
  if (target.list == DatedList::kSchedules) {
    const bool knownRule = fields.repeat >= kRepeatOnce && fields.repeat <= kRepeatWeekly;
    entry.repeatRule = knownRule ? fields.repeat : kNoPosition;
  }
  const LocalTime now = clock.Now();
  UpdateSortAndSave(data, file, target.list, DateFromYmd(now.year, now.month, now.day));
  return EditorOutcome::kClose;
}

EditorOutcome DeleteDatedEntry(AppData& data, DataFile& file, DatedEntryTarget target,
                               EditorPrompts& prompts) {
  if (!TargetsAnEntry(data, target)) return EditorOutcome::kClose;
  if (!prompts.AskYesNo(kDeleteQuestion)) return EditorOutcome::kStayOpen;
  // Asked again: the list may have been re-sorted while the question was open.
  const std::optional<std::size_t> changed = ChangedEntry(data, target);
  if (!changed) return EditorOutcome::kClose;
  std::vector<BirthdayEntry>& list = DatedEntries(data, target.list);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(*changed));
  if (target.list == DatedList::kBirthdays) {
    SaveBirthdays(data, file);
  } else {
    SaveSchedules(data, file);
  }
  return EditorOutcome::kClose;
}

}  // namespace tockle
