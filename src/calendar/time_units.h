// The units of time the program counts in, and the division that rounds towards
// minus infinity, which times before the day numbers' origin need.
#pragma once

#include <cstdint>

namespace tockle {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kHoursPerDay = 24;
constexpr int64_t kDaysPerWeek = 7;
constexpr int64_t kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;
constexpr int64_t kMinutesPerDay = kMinutesPerHour * kHoursPerDay;
constexpr int64_t kSecondsPerDay = kSecondsPerHour * kHoursPerDay;
constexpr int64_t kMillisecondsPerMinute = kMillisecondsPerSecond * kSecondsPerMinute;
constexpr int64_t kMillisecondsPerDay = kMillisecondsPerSecond * kSecondsPerDay;

// value / divisor rounded down, for a positive divisor: -1 / 60 is -1, not 0.
constexpr int64_t FloorDiv(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  return quotient * divisor > value ? quotient - 1 : quotient;
}

// value mod divisor in 0 .. divisor - 1, for a positive divisor.
constexpr int64_t FloorMod(int64_t value, int64_t divisor) {
  return value - FloorDiv(value, divisor) * divisor;
}

}  // namespace tockle
