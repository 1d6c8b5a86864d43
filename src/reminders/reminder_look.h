// The reminder window's layout in layout units, its band colour, its clock picture
// and its sound file, per kind and flash phase.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "forms/canvas.h"
#include "forms/text_fitting.h"

namespace tockle {

struct UnitRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const UnitRect&) const = default;
};

constexpr int kReminderFormWidth = 273;
constexpr int kReminderFormHeight = 157;
constexpr UnitRect kOkButtonRect{204, 120, 55, 25};
// Left of "确定", on the same line, wide enough for "5分钟后提醒".
constexpr UnitRect kSnoozeButtonRect{119, 120, 80, 25};
// Wider than the form on purpose: the band always reaches the right edge.
constexpr UnitRect kReminderBandRect{0, 0, 300, 110};
constexpr int kClockPictureSourceSize = 128;
constexpr int kReminderTextX = 100;
constexpr int kHeadlineY = 40;
constexpr int kDetailY = 70;
constexpr int kReminderTextPoints = 12;
// The lines end a little short of the window's right edge.
constexpr int kReminderTextWidth = kReminderFormWidth - kReminderTextX - 7;
// A line whose meaningful parts do not fit at the usual size is written smaller.
constexpr int kReminderTextMinPoints = 9;
constexpr std::u16string_view kReminderTextFace = u"Microsoft YaHei";

// Which part of a reminder line is a name that may be shortened: the alarm time and
// how late ("07:30 晚了5分钟 ") before it, the age (" [36周岁]") or the days left
// (" 3 天") after it stay whole.
TextParts ReminderLineParts(std::u16string_view line);

// How wide a text is in the reminder font at a size, in layout units.
using ReminderTextMeasure = std::function<int(std::u16string_view text, int points)>;

struct FittedReminderLine {
  std::u16string text;
  int points = kReminderTextPoints;

  bool operator==(const FittedReminderLine&) const = default;
};

// The line as the window writes it: at the usual size with the name shortened
// as far as needed, or smaller when even the parts that stay whole are too wide.
FittedReminderLine FitReminderLine(std::u16string_view line, const ReminderTextMeasure& measure);

// Alarms and countdowns can be put off for five minutes; a date's reminder cannot.
bool OffersSnooze(int32_t kind);

// The clock jumps by two units with every flash.
UnitRect ClockPictureRect(int32_t flashPhase);

// The header colour of the kind's page, faded in the flash phase. A kind outside
// the six pages takes the alarm's colour rather than reading past the table.
Color ReminderBandColor(int32_t kind, int32_t flashPhase);

// The file in the executable's folder that the kind loops. The settings page and
// any kind outside the table have none: the path is then the bare folder, which
// no sound can be played from.
std::u16string_view ReminderSoundFile(int32_t kind);

// The sound of its own that the program carries for the kind, played when the
// kind's file is missing or cannot be played: the name of a WAVE resource. Kinds
// without a file of their own take the alarm's, as they take its colour.
std::u16string_view BuiltInSoundName(int32_t kind);

}  // namespace tockle
