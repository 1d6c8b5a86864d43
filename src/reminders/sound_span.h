// Which reminder's sound loops: the newest open reminder's, for three minutes after
// it opened. Closing a reminder ends its own sound only: the one opened before it
// plays again while its three minutes last.
#pragma once

#include <cstdint>
#include <vector>

namespace tockle {

constexpr uint32_t kSoundSpanMs = 180000;

// What the one sound channel must do after a change.
struct SoundChange {
  enum Action { kKeep, kStop, kPlay };
  Action action = kKeep;
  int32_t kind = 0;  // the reminder kind whose sound to play, for kPlay

  bool operator==(const SoundChange&) const = default;
};

class SoundSpan {
 public:
  // Any value that tells open reminders apart, such as the window's address.
  using Owner = const void*;

  // A reminder opened and its sound started; `ticks` is the 32-bit tick counter.
  void Begin(Owner owner, int32_t kind, uint32_t ticks);
  // Stop once the newest reminder's three minutes have run out; the older ones'
  // have then run out too. The counter's wrap-around is harmless.
  SoundChange At(uint32_t ticks);
  // A reminder closed: if its sound was the one playing, the newest reminder still
  // within its three minutes plays instead, or the sound stops.
  SoundChange Closed(Owner owner, uint32_t ticks);
  // Whether some reminder is still within its three minutes, as far as the last change knew.
  bool AnySounding() const { return !sounding_.empty(); }

 private:
  struct Sounding {
    Owner owner;
    int32_t kind;
    uint32_t start;
  };
  static bool Lasts(const Sounding& sounding, uint32_t ticks) {
    return ticks - sounding.start <= kSoundSpanMs;
  }

  std::vector<Sounding> sounding_;  // oldest first; the last one is playing
};

}  // namespace tockle
