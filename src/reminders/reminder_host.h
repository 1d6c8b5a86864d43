// What the reminder tick asks of the window system: open a reminder window and
// repaint the main window.
#pragma once

#include <cstdint>
#include <string_view>

namespace tockle {

class ReminderHost {
 public:
  virtual ~ReminderHost() = default;
  // Returns at once; the window stays open on its own.
  virtual void ShowReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) = 0;
  // The same for a reminder that comes too late to be of use: its sound plays once.
  virtual void ShowLateReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) = 0;
  // Invalidates the whole main window and paints it at once.
  virtual void RedrawMainWindow() = 0;
};

}  // namespace tockle
