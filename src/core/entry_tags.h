// Ids that follow an entry while its list is re-sorted or changed around it: an
// editor left open across midnight still changes the entry it opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/app_data.h"

namespace tockle {

// No entry: what an editor that adds holds.
inline constexpr uint32_t kNoEntryId = 0;
// An id no entry is ever given: an editor opened with it opens nothing.
inline constexpr uint32_t kMissingEntryId = UINT32_MAX;

// The entry's id, handed out the first time one is asked for.
template <typename Entry>
uint32_t EntryIdAt(AppData& data, std::vector<Entry>& list, std::size_t index) {
  EntryTag& tag = list[index].tag;
  if (tag.id == kNoEntryId) tag.id = ++data.entryIds.last;
  return tag.id;
}

// The id an editor opens with for a position in the list: none for a negative
// position (adding), the missing id for one past the end.
template <typename Entry>
uint32_t EntryIdAtPosition(AppData& data, std::vector<Entry>& list, int position) {
  if (position < 0) return kNoEntryId;
  if (static_cast<std::size_t>(position) >= list.size()) return kMissingEntryId;
  return EntryIdAt(data, list, static_cast<std::size_t>(position));
}

// Where the entry stands now; nothing once it has left the list.
template <typename Entry>
std::optional<std::size_t> IndexOfEntry(const std::vector<Entry>& list, uint32_t id) {
  if (id == kNoEntryId) return std::nullopt;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].tag.id == id) return i;
  }
  return std::nullopt;
}

}  // namespace tockle
