// The turns of the reminders' sounds on the one channel.
#include "reminders/sound_span.h"

#include <algorithm>

namespace tockle {

// Any earlier turn of the same owner is dropped first, so each owner appears once and a reminder
// that begins again becomes the newest entry and the one playing.
void SoundSpan::Begin(Owner owner, int32_t kind, uint32_t ticks) {
  std::erase_if(sounding_, [owner](const Sounding& sounding) { return sounding.owner == owner; });
  sounding_.push_back({owner, kind, ticks});
}

SoundChange SoundSpan::At(uint32_t ticks) {
  // Only the newest entry is tested: it started last, so once its span is over every older one's
  // is too. With start 1000, ticks 181000 still lasts (difference 180000) and 181001 stops.
  if (sounding_.empty() || Lasts(sounding_.back(), ticks)) return {};
  sounding_.clear();
  return {SoundChange::kStop};
}

SoundChange SoundSpan::Closed(Owner owner, uint32_t ticks) {
  const auto closed = std::find_if(sounding_.begin(), sounding_.end(),
                                   [owner](const Sounding& sounding) { return sounding.owner == owner; });
  if (closed == sounding_.end()) return {};
  // Only the last entry is heard, so closing an older one changes nothing on the channel.
  const bool wasPlaying = closed + 1 == sounding_.end();
  sounding_.erase(closed);
  if (!wasPlaying) return {};
  if (sounding_.empty() || !Lasts(sounding_.back(), ticks)) {
    sounding_.clear();
    return {SoundChange::kStop};
  }
  return {SoundChange::kPlay, sounding_.back().kind};
}

}  // namespace tockle
