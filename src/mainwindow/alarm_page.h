// How far off an alarm is, as the alarm page shows it next to the alarm's name.
#pragma once

#include <cstdint>
#include <string>

namespace tockle {

// "hh:mm:ss", with whole days in front ("1天01:01:01") once more than a day is left.
std::u16string RemainingTimeText(int64_t seconds);

}  // namespace tockle
