// A sound channel that plays nothing, for tests that need reminder windows but not their sound.
#pragma once

#include <string>
#include <string_view>

#include "reminders/reminder_sound.h"

namespace tockle::test {

class QuietSound final : public ReminderSound {
 public:
  bool PlayLooping(const std::u16string&) override { return true; }
  void PlayBuiltInLooping(std::u16string_view) override {}
  bool PlayOnce(const std::u16string&) override { return true; }
  void PlayBuiltInOnce(std::u16string_view) override {}
  void StopAll() override {}
};

}  // namespace tockle::test
