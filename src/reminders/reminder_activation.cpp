// The keyboard stays with an open editor.
#include "reminders/reminder_activation.h"

namespace tockle {

ReminderOpening OpenEditors::OpeningOfNewReminder() const {
  return count_ > 0 ? ReminderOpening::kWithoutActivation : ReminderOpening::kActivated;
}

}  // namespace tockle
