// The process's one sound channel through PlaySoundW.
#pragma once

#include "reminders/reminder_sound.h"

namespace tockle {

class PlaySoundChannel final : public ReminderSound {
 public:
  void PlayLooping(const std::u16string& path) override;
  void StopAll() override;
};

}  // namespace tockle
