// Page 0, the alarms: the add row, then one 35-unit row per alarm with its time,
// how long until it rings, its name, its weekday letters and its on/off box.
#include "mainwindow/alarm_page.h"

#include <cmath>
#include <optional>
#include <string>

#include "calendar/alarm_occurrence.h"
#include "calendar/time_units.h"
#include "forms/text_fitting.h"
#include "mainwindow/page_look.h"
#include "mainwindow/pages.h"
#include "store/app_data_file.h"

namespace tockle {
namespace {

// Each alarm row owns a block of ten hit codes: the base 10 * (row + 1) is the time area, base + 1
// the on/off box, and base + 2 to base + 8 the weekday letters, so code / 10 - 1 gives back the
// row and code % 10 the zone.
constexpr int kRowCodeStep = 10;
constexpr int kOnOffOffset = 1;
constexpr int kFirstWeekdayOffset = 2;
constexpr int kWeekdayCount = 7;

// All sizes are layout units, measured from the page's left edge or from the row's top.
constexpr int kRowHeight = 35;
constexpr int kTimeAreaRight = 50;
constexpr int kWeekdayLeft = 55;
constexpr int kWeekdayWidth = 15;
constexpr int kWeekdayTop = 20;
constexpr int kOnOffLeft = 165;
constexpr int kOnOffTop = 10;
constexpr int kOnOffSize = 20;
constexpr int kRowTextLeft = 55;
constexpr int kTextWidth = 110;

// A countdown under one minute is drawn red.
constexpr int64_t kUrgentSeconds = 60;

constexpr Color kBoxIdle = Rgb(255, 255, 224);
constexpr Color kWeekdayPressed = Rgb(0, 255, 0);

// One letter per slot of alarm.weekdays, indices 0 to 6; each letter is a single UTF-16 unit,
// which substr(day, 1) relies on.
constexpr std::u16string_view kWeekdayLetters = u"一二三四五六日";

int RowCode(int row) { return kRowCodeStep * (row + 1); }
// Row r starts 35 * r units below the list top, shifted by the page's scroll offset: row 2 sits at
// kListTop + 70 + scroll.
int RowTop(const MainViewState& view, int row) {
  return view.scroll[kAlarmPage] + kListTop + kRowHeight * row;
}

std::u16string TimeText(const AlarmEntry& alarm) {
  return TwoDigitText(alarm.hour) + u":" + TwoDigitText(alarm.minute);
}

// The on/off box is tested first, then the weekday strip, then the time area. The box's bounds are
// strict, so a point on its edge falls through and hits nothing.
int RowZone(LayoutPoint point, double rowTop, int row) {
  if (point.x > kOnOffLeft && point.x < kOnOffLeft + kOnOffSize && point.y > rowTop + kOnOffTop &&
      point.y < rowTop + kOnOffTop + kOnOffSize) {
    return RowCode(row) + kOnOffOffset;
  }
  // The strip's right end (x = 160) would make an eighth weekday; it is no letter.
  const int weekday = static_cast<int>(std::floor((point.x - kWeekdayLeft) / kWeekdayWidth));
  // The band from 18 to 36 is a little taller than the drawn letters, which run from 20 to 35.
  if (point.x >= kWeekdayLeft && weekday < kWeekdayCount && point.y > rowTop + 18 && point.y < rowTop + 36) {
    return RowCode(row) + kFirstWeekdayOffset + weekday;
  }
  // The time area runs from the page's left edge to x = 50, with both ends included.
  if (point.x >= kPageLeft && point.x <= kTimeAreaRight) return RowCode(row);
  return kHitNothing;
}

Color OnOffBoxColor(const MainViewState& view, int code) {
  // Only the box under the pointer changes colour, and Pressed chooses between the pressed and
  // hovered shades.
  if (view.hoverCode != code) return kBoxIdle;
  return Pressed(view) ? kBoxPressed : kBoxHovered;
}

void DrawRowState(const AlarmEntry& alarm, const LocalTime& now, int top, Canvas& canvas) {
  canvas.SelectFont(kYaHeiFace, kSmallPoints, false);
  const std::u16string name = alarm.name;
  // A switched-off alarm shows its name greyed, with the off marker as a tail that is never
  // shortened, and it gets no tick in its box.
  if (alarm.enabled == 0) {
    canvas.SetTextColor(kFaint);
    DrawFittedTextIn(canvas, kRowTextLeft, top + 3, kTextWidth, 18, {u"", name, u"(未开启)"}, kTextLeft);
    return;
  }
  // An alarm whose time lies outside the day never rings: it has nothing to count down to.
  const std::optional<int64_t> remaining = SecondsUntilAlarm(alarm, LocalSeconds(now));
  // An alarm with no next ringing time shows only its name, in black.
  const Color color = remaining && *remaining < kUrgentSeconds ? kRed : kBlack;
  canvas.SetTextColor(color);
  // The countdown is the head, so only the name is cut when the line is too wide.
  const std::u16string remainingText = remaining ? RemainingTimeText(*remaining) + u" " : std::u16string();
  DrawFittedTextIn(canvas, kRowTextLeft, top + 3, kTextWidth, 18, {remainingText, name, u""}, kTextLeft);
  canvas.SelectFont(kHeiFace, 16, true);
  // The tick is drawn over the box that DrawRow filled just before this call.
  canvas.DrawTextIn(kOnOffLeft, top + kOnOffTop, kOnOffSize, kOnOffSize, u"√", kTextCentre);
}

void DrawWeekdays(const AlarmEntry& alarm, const MainViewState& view, int row, int top, Canvas& canvas) {
  canvas.SelectFont(kYaHeiFace, kSmallPoints, false);
  for (int day = 0; day < kWeekdayCount; ++day) {
    const int left = kWeekdayLeft + kWeekdayWidth * day;
    // Only the hovered letter gets a framed square behind it.
    if (view.hoverCode == RowCode(row) + kFirstWeekdayOffset + day) {
      canvas.SelectPen(1, kGrey);
      canvas.SelectBrush(Pressed(view) ? kWeekdayPressed : kWhite);
      canvas.DrawRect(left, top + kWeekdayTop, kWeekdayWidth, kWeekdayWidth);
    }
    // Days the alarm rings on are blue and the rest faint.
    canvas.SetTextColor(alarm.weekdays[day] != 0 ? kBlue : kFaint);
    canvas.DrawTextIn(left, top + kWeekdayTop, kWeekdayWidth, kWeekdayWidth, kWeekdayLetters.substr(day, 1),
                      kTextCentre);
  }
}

void DrawRow(const PageContext& context, int row, Canvas& canvas) {
  const AlarmEntry& alarm = context.data.alarms[row];
  const MainViewState& view = context.view;
  const int top = RowTop(view, row);
  // The hovered time area is highlighted before its text is drawn on top.
  if (view.hoverCode == RowCode(row)) {
    canvas.SelectPen(0, kBlack);
    canvas.SelectBrush(Pressed(view) ? kRowPressed : kRowHover);
    canvas.DrawRect(kPageLeft, top + 1, 45, 35);
  }
  canvas.SelectFont(kHeiFace, 12, false);
  canvas.SetTextColor(kBlack);
  canvas.DrawTextIn(kPageLeft, top + 1, 45, 35, TimeText(alarm), kTextCentre);
  canvas.SelectPen(1, kGrey);
  canvas.DrawLine(kTimeAreaRight, top + 10, kTimeAreaRight, top + 30);
  canvas.SelectBrush(OnOffBoxColor(view, RowCode(row) + kOnOffOffset));
  canvas.DrawRect(kOnOffLeft, top + kOnOffTop, kOnOffSize, kOnOffSize);
  // The box must be filled first, or its fill would cover the tick that DrawRowState draws.
  DrawRowState(alarm, context.clock.Now(), top, canvas);
  DrawWeekdays(alarm, view, row, top, canvas);
  canvas.SelectPen(1, kGrey);
  // A separator line closes each row at its bottom edge.
  canvas.DrawLine(kPageLeft, top + kRowHeight, kLineRight, top + kRowHeight);
}

// The row read as one: its time, name, whether it is on and the days it rings on.
std::u16string RowName(const AlarmEntry& alarm) {
  std::u16string name = TimeText(alarm);
  if (!alarm.name.empty()) {
    name += u" ";
    name += alarm.name;
  }
  // The on/off word is always present, even for an alarm with no name and no days.
  name += alarm.enabled != 0 ? u" 已开启" : u" 未开启";
  std::u16string days;
  for (int day = 0; day < kWeekdayCount; ++day) {
    if (alarm.weekdays[day] != 0) days += kWeekdayLetters.substr(day, 1);
  }
  // The day letters are listed only when at least one day is set.
  if (!days.empty()) name += u" " + days;
  return name;
}

// Adds nine items per alarm, in this order: the time area as a list item, the on/off box, then
// seven weekday check boxes. Their codes match those HitTest returns, and names are built only
// when asked for.
void ListRow(const PageContext& context, int row, ItemNames names, PageItems& items) {
  const AlarmEntry& alarm = context.data.alarms[row];
  const bool named = names == ItemNames::kWith;
  const int top = RowTop(context.view, row);
  PageItem& time = items.emplace_back();
  time.code = RowCode(row);
  time.role = ItemRole::kListItem;
  // The time item is 34 units tall from top + 1, so it stops at the separator line at top + 35.
  time.rect = {kPageLeft, top + 1, kTimeAreaRight - kPageLeft, kRowHeight - 1};
  if (named) time.name = RowName(alarm);
  PageItem& box = items.emplace_back();
  box.code = RowCode(row) + kOnOffOffset;
  box.role = ItemRole::kCheckBox;
  box.checked = alarm.enabled != 0;
  box.rect = {kOnOffLeft, top + kOnOffTop, kOnOffSize, kOnOffSize};
  if (named) box.name = u"开启";
  for (int day = 0; day < kWeekdayCount; ++day) {
    PageItem& letter = items.emplace_back();
    letter.code = RowCode(row) + kFirstWeekdayOffset + day;
    letter.role = ItemRole::kCheckBox;
    letter.checked = alarm.weekdays[day] != 0;
    letter.rect = {kWeekdayLeft + kWeekdayWidth * day, top + kWeekdayTop, kWeekdayWidth, kWeekdayWidth};
    if (named) letter.name = u"星期" + std::u16string(kWeekdayLetters.substr(day, 1));
  }
}

// Any non-zero flag counts as on, so 5 flips to 0 and 0 flips to 1.
int32_t Flipped(int32_t flag) { return flag != 0 ? 0 : 1; }

class AlarmPageImpl final : public Page {
 public:
  int HitTest(const PageContext& context, LayoutPoint point) const override {
    const int scroll = context.view.scroll[kAlarmPage];
    // Nothing is hit on the header; between the header and the scrolled list top lies the add row.
    if (point.y <= kHeaderHeight) return kHitNothing;
    if (point.y <= kListTop + scroll) return kAddRowCode;
    // With scroll -35 and y = kListTop + 10, the offset is (10 + 35) / 35, so the point is in row
    // 1.
    const int row = static_cast<int>(std::floor((point.y - kListTop - scroll) / kRowHeight));
    if (row >= static_cast<int>(context.data.alarms.size())) return kHitNothing;
    return RowZone(point, RowTop(context.view, row), row);
  }

  void Draw(PageContext& context, Canvas& canvas) const override {
    const MainViewState& view = context.view;
    const std::size_t count = context.data.alarms.size();
    DrawAddRow(view, view.scroll[kAlarmPage] + kHeaderHeight, u"添加闹钟", count, u"个闹钟", canvas);
    // With no alarms only the add row is drawn, with no drag hint.
    if (count == 0) return;
    for (int row = 0; row < static_cast<int>(count); ++row) DrawRow(context, row, canvas);
    // The hint is placed where a row after the last one would start.
    DrawDragHint(RowTop(view, static_cast<int>(count)), canvas);
  }

  int Click(PageContext& context, int code) const override {
    if (code == kAddRowCode) return OpenEditor(context, kNewEntry);
    // Code 37 decodes to row 2, zone 7, which is the weekday at index 5.
    const int row = code / kRowCodeStep - 1;
    // A code that is not an existing row's is returned unchanged.
    if (row < 0 || row >= static_cast<int>(context.data.alarms.size())) return code;
    const int zone = code % kRowCodeStep;
    AlarmEntry& alarm = context.data.alarms[row];
    const int weekday = zone - kFirstWeekdayOffset;
    if (zone == 0) return OpenEditor(context, row);
    if (zone == kOnOffOffset) {
      alarm.enabled = Flipped(alarm.enabled);
    } else if (weekday < kWeekdayCount) {
      alarm.weekdays[weekday] = Flipped(alarm.weekdays[weekday]);
    } else {
      return code;
    }
    // Every toggle is saved at once.
    SaveAlarms(context.data, context.file);
    return code;
  }

  int ScrollBound(const AppData& data) const override {
    // The lowest scroll is minus one row height per alarm: four alarms give -140.
    return -kRowHeight * static_cast<int>(data.alarms.size());
  }
  bool HasNoEntries(const AppData& data) const override { return data.alarms.empty(); }
  int WheelStepUp() const override { return kRowHeight; }
  // The wheel moves by one row in either direction; the argument is ignored.
  int WheelStepDown(int) const override { return kRowHeight; }

  // The add row, then one line per alarm.
  int LineCount(const AppData& data) const override { return 1 + static_cast<int>(data.alarms.size()); }

  void ListLine(const PageContext& context, int line, ItemNames names, PageItems& items) const override {
    if (line == 0) {
      ListAddRow(context.view.scroll[kAlarmPage] + kHeaderHeight, u"添加闹钟", items);
      return;
    }
    // Line n above 0 is alarm n - 1.
    ListRow(context, line - 1, names, items);
  }

  int LineOfCode(const AppData& data, int code) const override {
    if (code == kAddRowCode) return 0;
    const int row = code / kRowCodeStep - 1;
    const int zone = code % kRowCodeStep;
    if (row < 0 || row >= static_cast<int>(data.alarms.size())) return -1;
    // Zones 0 to 8 belong to the row's line; zone 9, which no item carries, belongs to no line.
    return zone < kFirstWeekdayOffset + kWeekdayCount ? row + 1 : -1;
  }

  void DeleteRow(PageContext& context, int code) const override {
    if (code == kAddRowCode) return;
    const int row = code / kRowCodeStep - 1;
    // Deletion is left to the host; the page only checks that the row exists.
    if (row >= 0 && row < static_cast<int>(context.data.alarms.size())) context.host.DeleteAlarm(row);
  }

 private:
  // The pointer was over the dialog meanwhile, and the row may be gone: nothing stays hovered.
  static int OpenEditor(PageContext& context, int entry) {
    context.host.OpenAlarmEditor(entry);
    return kHitNothing;
  }
};

}  // namespace

std::u16string RemainingTimeText(int64_t seconds) {
  std::u16string text;
  // A day count is added only for more than a whole day: exactly 86400 seconds reads as 24 hours,
  // and 90061 seconds as one day with 3661 seconds left.
  if (seconds > kSecondsPerDay) {
    text = DecimalText(seconds / kSecondsPerDay) + u"天";
    seconds %= kSecondsPerDay;
  }
  // After the modulo the hours are below 24, except when exactly one day remains.
  return text + TwoDigitText(seconds / kSecondsPerHour) + u":" +
         TwoDigitText(seconds / kSecondsPerMinute % kMinutesPerHour) + u":" +
         TwoDigitText(seconds % kSecondsPerMinute);
}

const Page& AlarmPage() {
  // One shared page, built on first use and returned by reference.
  static const AlarmPageImpl page;
  return page;
}

}  // namespace tockle
