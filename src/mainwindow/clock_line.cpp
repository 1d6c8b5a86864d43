// The clock row per page: the time, the stopwatch total, the running countdown,
// the next birthday or schedule, or the window's title and close button.
#include "mainwindow/clock_line.h"

#include <string>

#include "calendar/duration_text.h"
#include "forms/text_fitting.h"
#include "mainwindow/header_colors.h"
#include "mainwindow/header_layout.h"
#include "mainwindow/page_look.h"
#include "mainwindow/settings_page.h"

namespace tockle {
namespace {

// Every line drawn in the clock row is centred within this width, measured from x = 0.
constexpr int kLineWidth = 197;
constexpr int kSmallLineHeight = 18;
constexpr int kClockPoints = 18;
constexpr int kCountdownPoints = 14;

// Used only for painting; the screen-reader text in ClockLineName builds its own shorter time.
std::u16string TimeOfDay(const LocalTime& now) {
  return TwoDigitText(now.hour) + u":" + TwoDigitText(now.minute) + u":" + TwoDigitText(now.second);
}

void DrawMainLine(int clockTop, std::u16string_view text, Canvas& canvas) {
  canvas.DrawTextIn(0, clockTop, kLineWidth, kClockRowHeight, text, kTextCentre);
}

std::u16string StopwatchLine(const StopwatchState& stopwatch) {
  // Only the first entry of times is shown; with no times the line reads zero, and StopwatchText
  // is never called.
  return stopwatch.times.empty() ? u"00:00.0" : StopwatchText(stopwatch.times[0]);
}

std::u16string CountdownLine(const AppData& data, const Clock& clock) {
  // A runningIndex of -1, as StartOrStop and Delete set it, or one past the list counts as nothing
  // running, so the line shows zeros.
  const bool running = data.runningIndex >= 0 && data.runningIndex < static_cast<int>(data.countdowns.size());
  if (!running) return u"00:00:00";
  // This is the whole seconds since the countdown was started; for example, 61,500 ms elapsed
  // gives 61.
  const uint32_t elapsedSeconds = (clock.Milliseconds() - data.runStart) / 1000;
  // The subtraction is done in long long, so a countdown whose time has passed goes negative and
  // is then clamped to 0. For example, 60 s set and 75 s elapsed shows CountdownText(0).
  const long long remaining =
      static_cast<long long>(data.countdowns[data.runningIndex].seconds) - elapsedSeconds;
  return CountdownText(static_cast<int32_t>(remaining > 0 ? remaining : 0));
}

std::u16string_view RepeatSuffix(int32_t repeatRule) {
  switch (repeatRule) {
    case kRepeatYearly:
      return u"（按年重复）";
    case kRepeatMonthly:
      return u"（按月重复）";
    case kRepeatWeekly:
      return u"（按周重复）";
    // Any other rule, such as no repeat, adds nothing after the days left.
    default:
      return u"";
  }
}

// A name on top and a line on how far off it is below, both small. The days left
// and the age stay whole; a name or a repeat rule too long is shortened.
void DrawDatedEntry(const BirthdayEntry& entry, const TextParts& detail, int clockTop, Canvas& canvas) {
  canvas.SelectFont(kYaHeiFace, kSmallPoints, false);
  canvas.SetTextColor(kBlue);
  // The two 18-unit lines start at -2 and +13 inside the 30-unit row, so they overlap by 3 units
  // to fit.
  DrawFittedTextIn(canvas, 0, clockTop - 2, kLineWidth, kSmallLineHeight, {u"", entry.name, u""},
                   kTextCentre);
  canvas.SetTextColor(kWhite);
  DrawFittedTextIn(canvas, 0, clockTop + 13, kLineWidth, kSmallLineHeight, detail, kTextCentre);
}

// Schedules are passed here too, since their entries share the BirthdayEntry type.
std::u16string DaysLeftText(const BirthdayEntry& entry) {
  return u"还有 " + DecimalText(entry.daysLeft) + u" 天";
}

// This gives the same text as the birthday page's AgeTail, so the clock row and the list rows
// agree.
std::u16string AgeText(const BirthdayEntry& entry) { return u" [" + DecimalText(entry.age) + u"周岁]"; }

void DrawCloseButton(const MainViewState& view, int clockTop, Canvas& canvas) {
  // Only a hovered close button is filled, in a darker shade while pressed; otherwise only its
  // outline is drawn.
  const bool hovered = view.hoverCode == kCloseButtonCode;
  canvas.SelectSmoothPen(1, kCrossOutline);
  canvas.SelectSmoothFill(!hovered ? kNoFill : Pressed(view) ? kCrossPressed : kCrossHovered);
  const int left = kCloseButtonLeft;
  const int top = clockTop + kCloseButtonTopInRow;
  canvas.DrawSmoothEllipse(left, top, kCloseButtonSize, kCloseButtonSize);
  // The two diagonals of a 6-unit square, set 5 units in from the circle's corner, draw the cross.
  canvas.DrawSmoothLine(left + 5, top + 5, left + 11, top + 11);
  canvas.DrawSmoothLine(left + 11, top + 5, left + 5, top + 11);
}

void DrawWindowTitle(const PageContext& context, int clockTop, Color headerColor, Canvas& canvas) {
  canvas.DrawIcon(context.host.SmallIcon(), 4, clockTop + 8, 16, 16);
  // Contrast is judged against the band actually drawn, which is the faded colour while the window
  // is inactive.
  canvas.SetTextColor(ContrastingTextColor(headerColor));
  canvas.SelectFont(kYaHeiFace, kSmallPoints, false);
  canvas.DrawTextAt(24, clockTop + 9, context.host.Caption());
  DrawCloseButton(context.view, clockTop, canvas);
}

}  // namespace

// Unlike the painted two lines, name, days left and age or repeat rule are joined into one line
// here.
std::u16string ClockLineName(const PageContext& context) {
  const AppData& data = context.data;
  switch (context.view.page) {
    case kStopwatchPage:
      return StopwatchLine(data.stopwatch);
    case kCountdownPage:
      return CountdownLine(data, context.clock);
    case kBirthdayPage:
      // An empty list breaks out of the switch, so the line falls back to the time of day.
      if (data.birthdays.empty()) break;
      return data.birthdays.front().name + u" " + DaysLeftText(data.birthdays.front()) +
             AgeText(data.birthdays.front());
    case kSchedulePage:
      if (data.schedules.empty()) break;
      return data.schedules.front().name + u" " + DaysLeftText(data.schedules.front()) +
             std::u16string(RepeatSuffix(data.schedules.front().repeatRule));
    case kSettingsPage:
      return context.host.Caption();
  }
  // Any page without a case, and an empty birthday or schedule list, ends here; for example,
  // 14:07:33 reads "14:07".
  const LocalTime now = context.clock.Now();
  return TwoDigitText(now.hour) + u":" + TwoDigitText(now.minute);
}

void PaintClockLine(const PageContext& context, int clockTop, Color headerColor, Canvas& canvas) {
  const AppData& data = context.data;
  // White text and the clock font are set first, so the stopwatch and time lines need no selection
  // of their own. The countdown, the dated entries and the title each pick their own fonts.
  canvas.SetTextColor(kWhite);
  canvas.SelectFont(kHeiFace, kClockPoints, false);
  switch (context.view.page) {
    case kStopwatchPage:
      DrawMainLine(clockTop, StopwatchLine(data.stopwatch), canvas);
      return;
    case kCountdownPage:
      canvas.SelectFont(kHeiFace, kCountdownPoints, false);
      DrawMainLine(clockTop, CountdownLine(data, context.clock), canvas);
      return;
    case kBirthdayPage:
      if (data.birthdays.empty()) break;
      DrawDatedEntry(data.birthdays.front(),
                     {DaysLeftText(data.birthdays.front()), u"", AgeText(data.birthdays.front())}, clockTop,
                     canvas);
      return;
    case kSchedulePage:
      if (data.schedules.empty()) break;
      DrawDatedEntry(
          data.schedules.front(),
          {DaysLeftText(data.schedules.front()), RepeatSuffix(data.schedules.front().repeatRule), u""},
          clockTop, canvas);
      return;
    case kSettingsPage:
      // The settings page shows the window's icon, caption and close button in place of a clock.
      DrawWindowTitle(context, clockTop, headerColor, canvas);
      return;
  }
  DrawMainLine(clockTop, TimeOfDay(context.clock.Now()), canvas);
}

}  // namespace tockle
