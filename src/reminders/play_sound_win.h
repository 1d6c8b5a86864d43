// The process's one sound channel through PlaySoundW: files beside the exe and the
// sounds built into it.
#pragma once

#include "reminders/reminder_sound.h"

namespace tockle {

class PlaySoundChannel final : public ReminderSound {
 public:
  bool PlayLooping(const std::u16string& path) override;
  void PlayBuiltInLooping(std::u16string_view name) override;
  bool PlayOnce(const std::u16string& path) override;
  void PlayBuiltInOnce(std::u16string_view name) override;
  void StopAll() override;
};

}  // namespace tockle
