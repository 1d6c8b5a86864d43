// ShowReminder on Windows: the open reminder windows, the sound they share and
// the three-minute span of that sound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "reminders/awake_hold_win.h"
#include "reminders/reminder_activation.h"
#include "reminders/reminder_sound.h"
#include "reminders/reminder_window_win.h"
#include "reminders/sound_span.h"

namespace tockle {

class ReminderWindows final : public ReminderSoundOwner {
 public:
  // `executableFolder` ends with its separator; `sound` and `clock` outlive this.
  // `onSnooze` hears of every reminder put off with "5分钟后提醒". The computer is kept
  // awake through `executionState`, Windows' own when none is given, while a sound lasts.
  ReminderWindows(std::u16string executableFolder, ReminderSound& sound, const Clock& clock,
                  SnoozeHandler onSnooze = {}, ExecutionState* executionState = nullptr);
  ReminderWindows(const ReminderWindows&) = delete;
  ReminderWindows& operator=(const ReminderWindows&) = delete;

  // Opens a new window unless one already shows the same kind and texts (GBK).
  void ShowReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail);
  // The same, with the sound played through once and no three minutes to follow.
  void ShowLateReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail);

  // Told of every editor that opens and closes: meanwhile reminders open without the keyboard.
  OpenEditors& Editors() { return editors_; }

  void OnReminderClosing(const ReminderWindow& window) override;
  void OnReminderFlash() override;

 private:
  enum class SoundLength { kSpan, kOnce };
  void Open(int32_t kind, std::u16string_view headline, std::u16string_view detail, SoundLength length);
  void ForgetClosedWindows();
  void PlaySoundOf(int32_t kind);
  void Apply(SoundChange change);

  std::u16string executableFolder_;
  ReminderSound& sound_;
  const Clock& clock_;
  SnoozeHandler onSnooze_;
  SoundSpan span_;
  ThreadExecutionState systemState_;
  AwakeWhileSounding awake_;
  OpenEditors editors_;
  // Last, so that the windows go before what they report to.
  std::vector<std::unique_ptr<ReminderWindow>> windows_;
};

}  // namespace tockle
