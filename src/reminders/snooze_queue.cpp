// Putting reminders off and taking them back when due; the counter's wrap-around is
// harmless because only differences from each start are compared.
#include "reminders/snooze_queue.h"

#include <algorithm>

namespace tockle {

void SnoozeQueue::Add(const ReminderNote& note, uint32_t ticks, uint32_t delayMs) {
  ReminderNote steady = note;
  steady.flashPhase = kSteadyPhase;
  snoozed_.push_back({steady, ticks, delayMs});
}

std::vector<ReminderNote> SnoozeQueue::TakeDue(uint32_t ticks) {
  std::vector<ReminderNote> due;
  std::erase_if(snoozed_, [&](const Snoozed& entry) {
    if (ticks - entry.start < entry.delayMs) return false;
    due.push_back(entry.note);
    return true;
  });
  return due;
}

std::optional<uint32_t> SnoozeQueue::MsUntilNext(uint32_t ticks) const {
  std::optional<uint32_t> next;
  for (const Snoozed& entry : snoozed_) {
    const uint32_t passed = ticks - entry.start;
    const uint32_t left = passed >= entry.delayMs ? 0 : entry.delayMs - passed;
    next = next ? std::min(*next, left) : left;
  }
  return next;
}

}  // namespace tockle
