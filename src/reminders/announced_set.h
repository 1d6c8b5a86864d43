// What the tick has announced, so that a clock set back announces nothing twice:
// an alarm occurrence by its due second, a birthday or schedule by its day.
#pragma once

#include <cstdint>
#include <set>

#include "reminders/reminder_texts.h"

namespace tockle {

class AnnouncedSet {
 public:
  // Records the announcement; false when it had been recorded already.
  [[nodiscard]] bool Add(int64_t at, int32_t kind, const ReminderText& text);
  // Keeps memory bounded: nothing announced before `at` can come round again soon.
  void ForgetBefore(int64_t at);

 private:
  using Text = decltype(ReminderText::detail);
  struct Entry {
    int64_t at = 0;
    int32_t kind = 0;
    Text headline;
    Text detail;

    auto operator<=>(const Entry&) const = default;
  };

  // Ordered by `at` first, so forgetting the old ones is one erase at the front.
  std::set<Entry> entries_;
};

}  // namespace tockle
