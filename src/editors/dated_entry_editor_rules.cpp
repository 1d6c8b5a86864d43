// The birthday and schedule editor's rules, free of any window: the dialog only
// binds its controls to them.
#include "editors/dated_entry_editor_rules.h"

#include <algorithm>

#include "calendar/reminder_dates.h"
#include "core/app_data_file.h"
#include "core/gbk_text.h"
#include "core/repeat_rule_texts.h"
#include "editors/alarm_editor_rules.h"

namespace tockle {
namespace {

constexpr int kLastAdvanceDay = 7;
constexpr std::u16string_view kDuplicateBirthday = u"你设置的生日已经存在了，不需要重复增加。";
constexpr std::u16string_view kDuplicateSchedule = u"你设置的日程已经存在了，不需要重复增加。";
constexpr std::u16string_view kDeleteQuestion = u"你要删除这个吗？";

std::vector<BirthdayEntry>& ListOf(AppData& data, DatedList list) {
  return list == DatedList::kBirthdays ? data.birthdays : data.schedules;
}

const std::vector<BirthdayEntry>& ListOf(const AppData& data, DatedList list) {
  return list == DatedList::kBirthdays ? data.birthdays : data.schedules;
}

bool IsLunarKind(int32_t kind) { return kind == kLunar || kind == kLunarLeap; }

// A stored date carried into the field's range: a hand-edited month 13 or day 0
// normalises as the calendar does, a year outside 1601-9999 stops at that end.
CivilDate FieldDate(DateValue date) {
  if (date < DateFromYmd(kFirstFieldYear, 1, 1)) return {kFirstFieldYear, 1, 1};
  if (date > DateFromYmd(kLastFieldYear, 12, 31)) return {kLastFieldYear, 12, 31};
  return YmdFromDate(date);
}

DateValue StoredDate(const BirthdayEntry& entry) {
  if (IsLunarKind(entry.calendarKind)) {
    return LunarToSolar(entry.year, entry.month, entry.day, entry.calendarKind == kLunarLeap);
  }
  return DateFromYmd(entry.year, entry.month, entry.day);
}

bool NameTaken(const std::vector<BirthdayEntry>& list, int except, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (static_cast<int>(i) != except && list[i].name == name) return true;
  }
  return false;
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
  return target.entry >= 0 && target.entry < static_cast<int>(ListOf(data, target.list).size());
}

std::u16string_view DatedEntryCaption(DatedEntryTarget target) {
  const bool adding = target.entry == kNewEntry;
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
  if (!TargetsAnEntry(data, target)) {
    fields.when = WithDate({}, FieldDate(DateFromYmd(now.year, now.month, now.day)));
    if (target.list == DatedList::kBirthdays) fields.calendar = CalendarOption::kLunar;
  } else {
    const BirthdayEntry& entry = ListOf(data, target.list)[target.entry];
    const TimeOfDay time = CarriedTimeOfDay(entry.hour, entry.minute);
    fields.when = WithDate({0, 0, 0, time.hour, time.minute}, FieldDate(StoredDate(entry)));
    fields.name = GbkToUtf16(entry.name);
    fields.calendar = IsLunarKind(entry.calendarKind) ? CalendarOption::kLunar : CalendarOption::kGregorian;
    fields.advanceDays = std::clamp<int>(entry.advanceDays, 0, kLastAdvanceDay);
    const bool knownRule = entry.repeatRule >= kRepeatOnce && entry.repeatRule <= kRepeatWeekly;
    if (target.list == DatedList::kSchedules && knownRule) fields.repeat = entry.repeatRule;
  }
  fields.lunar = LunarChoiceForDate({fields.when.year, fields.when.month, fields.when.day});
  return fields;
}

std::u16string CleanedName(std::u16string_view typed) {
  std::u16string name(typed);
  std::replace(name.begin(), name.end(), u'=', u' ');
  std::replace(name.begin(), name.end(), u',', u'，');
  return name;
}

EditorOutcome ConfirmDatedEntry(AppData& data, DataFile& file, const Clock& clock, DatedEntryTarget target,
                                const DatedEntryFields& fields, EditorPrompts& prompts) {
  const bool adding = target.entry == kNewEntry;
  if (!adding && !TargetsAnEntry(data, target)) return EditorOutcome::kClose;
  std::vector<BirthdayEntry>& list = ListOf(data, target.list);
  // Compared as it will be stored, so two names that differ only past the cut
  // cannot both end up in the list.
  const std::string name = CutToBytes(Utf16ToGbk(CleanedName(fields.name)), kNameBytes);
  if (NameTaken(list, adding ? kNewEntry : target.entry, name)) {
    prompts.ShowError(target.list == DatedList::kBirthdays ? kDuplicateBirthday : kDuplicateSchedule);
    return EditorOutcome::kStayOpen;
  }
  if (adding) list.emplace_back();
  BirthdayEntry& entry = adding ? list.back() : list[target.entry];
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
  std::vector<BirthdayEntry>& list = ListOf(data, target.list);
  list.erase(list.begin() + target.entry);
  if (target.list == DatedList::kBirthdays) {
    SaveBirthdays(data, file);
  } else {
    SaveSchedules(data, file);
  }
  return EditorOutcome::kClose;
}

}  // namespace tockle
