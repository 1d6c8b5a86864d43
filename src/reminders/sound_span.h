// The three minutes a reminder sound may loop after the latest reminder window
// opened; one span for the whole process, shared by all reminder windows.
#pragma once

#include <cstdint>
#include <optional>

namespace tockle {

constexpr uint32_t kSoundSpanMs = 180000;

class SoundSpan {
 public:
  // `ticks` is the 32-bit tick counter; a new opening starts a new span.
  void Begin(uint32_t ticks) { start_ = ticks; }
  // True exactly once, on the first check more than the span after the latest
  // Begin; the counter's wrap-around is harmless. A counter value of 0 at the
  // opening is a start like any other.
  bool EndsAt(uint32_t ticks) {
    if (!start_ || ticks - *start_ <= kSoundSpanMs) return false;
    start_.reset();
    return true;
  }

 private:
  std::optional<uint32_t> start_;
};

}  // namespace tockle
