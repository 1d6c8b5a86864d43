// When an alarm rings, on the local clock counted in whole seconds from the day
// numbers' origin: the latest due second up to a moment, the next one after it, and
// how long until it rings. One rule for the tick that rings it and the page that
// counts down to it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/app_data.h"
#include "core/clock.h"

namespace tockle {

// Seconds since 1899-12-30 00:00 local time; the day part is the date's day number.
int64_t LocalSeconds(const LocalTime& time);

// The latest due second at or before `now`, no more than a week back: on one of the
// alarm's weekdays, or on any day for a one-off alarm. None for a time of day outside
// 00:00 to 23:59, which a hand-edited data file can hold and which never falls due.
std::optional<int64_t> LatestAlarmOccurrence(const AlarmEntry& alarm, int64_t now);

// The first due second after `now`, within the next eight days; none as above.
std::optional<int64_t> NextAlarmOccurrence(const AlarmEntry& alarm, int64_t now);

// Seconds until the alarm rings: 0 during the due second of a one-off alarm, which
// rings then for the last time; otherwise until the next due second. None for an
// alarm that never rings.
std::optional<int64_t> SecondsUntilAlarm(const AlarmEntry& alarm, int64_t now);

}  // namespace tockle
