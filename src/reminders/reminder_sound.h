// The one sound channel of the process, as the reminder windows use it.
#pragma once

#include <string>
#include <string_view>

namespace tockle {

class ReminderSound {
 public:
  virtual ~ReminderSound() = default;
  // Replaces whatever plays. False when the file is missing or cannot be played;
  // nothing plays then.
  virtual bool PlayLooping(const std::u16string& path) = 0;
  // Loops one of the program's own sounds, by resource name; replaces whatever plays.
  virtual void PlayBuiltInLooping(std::u16string_view name) = 0;
  // The same, played through once.
  virtual bool PlayOnce(const std::u16string& path) = 0;
  virtual void PlayBuiltInOnce(std::u16string_view name) = 0;
  virtual void StopAll() = 0;
};

}  // namespace tockle
