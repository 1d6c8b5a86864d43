// How far off an alarm is, as the alarm page shows it next to the alarm's name.
#pragma once

#include <cstdint>
#include <string>

#include "core/app_data.h"
#include "core/clock.h"

namespace tockle {

// Seconds from now until the alarm next rings on one of its weekdays; an alarm
// without weekdays rings at its next time of day. Never negative.
int64_t SecondsUntilAlarm(const AlarmEntry& alarm, const LocalTime& now);

// "hh:mm:ss", with whole days in front ("1天01:01:01") once more than a day is left.
std::u16string RemainingTimeText(int64_t seconds);

}  // namespace tockle
