// The tick's memory of announcements.
#include "reminders/announced_set.h"

namespace tockle {

// Returns the set's insertion flag: an entry equal in time, kind and both texts to one already
// held is not added again.
bool AnnouncedSet::Add(int64_t at, int32_t kind, const ReminderText& text) {
  return entries_.insert({at, kind, text.headline, text.detail}).second;
}

void AnnouncedSet::ForgetBefore(int64_t at) {
  // lower_bound finds the first entry at or after `at`, since INT32_MIN is the least kind; erasing
  // up to it keeps the entries at `at` itself.
  entries_.erase(entries_.begin(), entries_.lower_bound(Entry{at, INT32_MIN, {}, {}}));
}

}  // namespace tockle
