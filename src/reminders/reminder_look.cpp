// Band colours, clock picture positions and sounds of reminder windows.
#include "reminders/reminder_look.h"

#include <algorithm>
#include <array>

#include "mainwindow/header_colors.h"
#include "mainwindow/main_view_state.h"
#include "reminders/reminder_note.h"

namespace tockle {
namespace {

// The flash rectangle starts two units lower and is two shorter, so both end at 128 and the
// picture's bottom stays put.
constexpr UnitRect kSteadyClockRect{-2, 20, 108, 108};
constexpr UnitRect kFlashClockRect{-2, 22, 108, 106};

// Indexed by kind; the stopwatch row repeats the alarm's file and the settings row is empty.
constexpr std::array<std::u16string_view, kPageCount> kSoundFiles = {
    u"闹钟声.wav", u"闹钟声.wav", u"计时声.wav", u"生日声.wav", u"日程声.wav", u"",
};

// Every row names a resource, so each kind has a built-in sound to fall back on.
constexpr std::array<std::u16string_view, kPageCount> kBuiltInSounds = {
    u"WAVE_ALARM", u"WAVE_ALARM", u"WAVE_COUNTDOWN", u"WAVE_BIRTHDAY", u"WAVE_SCHEDULE", u"WAVE_ALARM",
};

bool IsPageKind(int32_t kind) { return kind >= 0 && kind < kPageCount; }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// "hh:mm " and, for an alarm rung late, the "晚了…" word after it.
std::size_t AlarmTimeEnd(std::u16string_view line) {
  constexpr std::size_t kTimeLength = 6;
  // Two digits, a colon, two digits and a space exactly; anything else has no head and gives 0.
  if (line.size() < kTimeLength || !IsDigit(line[0]) || !IsDigit(line[1]) || line[2] != u':' ||
      !IsDigit(line[3]) || !IsDigit(line[4]) || line[5] != u' ')
    return 0;
  if (!line.substr(kTimeLength).starts_with(u"晚了")) return kTimeLength;
  const std::size_t space = line.find(u' ', kTimeLength);
  // Example: "07:30 晚了5分钟 x" has its next space at 11, so the head ends at 12; with no space the
  // whole line is head.
  return space == std::u16string_view::npos ? line.size() : space + 1;
}

// " [36周岁]" or " 3 天" at the end.
std::size_t MeaningfulEndStart(std::u16string_view line) {
  if (line.ends_with(u"周岁]")) {
    const std::size_t open = line.rfind(u" [");
    if (open != std::u16string_view::npos) return open;
  }
  if (line.ends_with(u" 天")) {
    // size - 2 is the space before 天; the loop walks back over digits, and at least one digit with
    // a space before it is required, so "会议 3 天" returns 2.
    std::size_t start = line.size() - 2;
    while (start > 0 && IsDigit(line[start - 1])) --start;
    if (start > 0 && start < line.size() - 2 && line[start - 1] == u' ') return start - 1;
  }
  return line.size();
}

class MeasureAtPoints final : public TextMeasure {
 public:
  MeasureAtPoints(const ReminderTextMeasure& measure, int points) : measure_(measure), points_(points) {}
  int TextWidth(std::u16string_view text) const override { return measure_(text, points_); }

 private:
  const ReminderTextMeasure& measure_;
  int points_;
};

}  // namespace

TextParts ReminderLineParts(std::u16string_view line) {
  const std::size_t headEnd = AlarmTimeEnd(line);
  // max keeps the tail out of the head: for "07:30 3 天" the tail would start at 5, inside the
  // time, so it starts at 6 and the middle is empty.
  const std::size_t tailStart = std::max(headEnd, MeaningfulEndStart(line));
  return {line.substr(0, headEnd), line.substr(headEnd, tailStart - headEnd), line.substr(tailStart)};
}

FittedReminderLine FitReminderLine(std::u16string_view line, const ReminderTextMeasure& measure) {
  const TextParts parts = ReminderLineParts(line);
  FittedReminderLine fitted;
  for (int points = kReminderTextPoints; points >= kReminderTextMinPoints; --points) {
    const MeasureAtPoints atPoints(measure, points);
    fitted = {FitText(atPoints, kReminderTextWidth, parts), points};
    // The fitted text is measured again since shortening the middle may not be enough; if no size
    // down to 9 points fits, the last, 9-point attempt is returned.
    if (atPoints.TextWidth(fitted.text) <= kReminderTextWidth) break;
  }
  return fitted;
}

bool OffersSnooze(int32_t kind) { return kind == kAlarmReminder || kind == kCountdownReminder; }

UnitRect ClockPictureRect(int32_t flashPhase) {
  // Any phase other than kSteadyPhase gets the flash rectangle.
  return flashPhase == kSteadyPhase ? kSteadyClockRect : kFlashClockRect;
}

Color ReminderBandColor(int32_t kind, int32_t flashPhase) {
  const Color color = HeaderColor(IsPageKind(kind) ? kind : kAlarmReminder);
  return flashPhase == kSteadyPhase ? color : FadedColor(color);
}

std::u16string_view ReminderSoundFile(int32_t kind) { return IsPageKind(kind) ? kSoundFiles[kind] : u""; }

std::u16string_view BuiltInSoundName(int32_t kind) {
  return kBuiltInSounds[IsPageKind(kind) ? kind : kAlarmReminder];
}

}  // namespace tockle
