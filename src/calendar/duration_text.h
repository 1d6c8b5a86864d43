// The texts of the stopwatch (minutes:seconds.tenths) and of countdown lengths
// (hours, minutes and seconds in words).
#pragma once

#include <cstdint>
#include <string>

namespace tockle {

std::u16string StopwatchText(uint32_t milliseconds);
std::u16string CountdownText(int32_t seconds);

}  // namespace tockle
