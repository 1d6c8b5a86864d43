// Reminders put off with "5分钟后提醒": each comes back as it was, kind and both
// lines, once its delay has passed on the tick counter. Held in memory only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "reminders/reminder_note.h"

namespace tockle {

constexpr uint32_t kSnoozeMs = 5 * 60 * 1000;

class SnoozeQueue {
 public:
  // `ticks` is the 32-bit tick counter, which a change of the clock does not move.
  void Add(const ReminderNote& note, uint32_t ticks, uint32_t delayMs = kSnoozeMs);
  // The reminders whose delay has passed, in the order they were put off; they
  // leave the queue.
  std::vector<ReminderNote> TakeDue(uint32_t ticks);
  // Until the first one is due; none while the queue is empty.
  std::optional<uint32_t> MsUntilNext(uint32_t ticks) const;

 private:
  struct Snoozed {
    ReminderNote note;
    uint32_t start;
    uint32_t delayMs;
  };

  std::vector<Snoozed> snoozed_;
};

}  // namespace tockle
