// Band colours, clock picture positions and sounds of reminder windows.
#include "reminders/reminder_look.h"

#include <array>

#include "mainwindow/header_colors.h"
#include "mainwindow/main_view_state.h"
#include "reminders/reminder_note.h"

namespace tockle {
namespace {

constexpr UnitRect kSteadyClockRect{-2, 20, 108, 108};
constexpr UnitRect kFlashClockRect{-2, 22, 108, 106};

constexpr std::array<std::u16string_view, kPageCount> kSoundFiles = {
    u"闹钟声.wav", u"闹钟声.wav", u"计时声.wav", u"生日声.wav", u"日程声.wav", u"",
};

constexpr std::array<std::u16string_view, kPageCount> kBuiltInSounds = {
    u"WAVE_ALARM", u"WAVE_ALARM", u"WAVE_COUNTDOWN", u"WAVE_BIRTHDAY", u"WAVE_SCHEDULE", u"WAVE_ALARM",
};

bool IsPageKind(int32_t kind) { return kind >= 0 && kind < kPageCount; }

}  // namespace

bool OffersSnooze(int32_t kind) { return kind == kAlarmReminder || kind == kCountdownReminder; }

UnitRect ClockPictureRect(int32_t flashPhase) {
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
