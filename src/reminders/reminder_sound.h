// The one sound channel of the process, as the reminder windows use it.
#pragma once

#include <string>

namespace tockle {

class ReminderSound {
 public:
  virtual ~ReminderSound() = default;
  // Replaces whatever plays. A missing file is not reported.
  virtual void PlayLooping(const std::u16string& path) = 0;
  virtual void StopAll() = 0;
};

}  // namespace tockle
