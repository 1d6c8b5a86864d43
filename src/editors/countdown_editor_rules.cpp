// The countdown editor's rule, free of any window.
#include "editors/countdown_editor_rules.h"

#include <algorithm>

#include "calendar/time_units.h"
#include "store/app_data_file.h"

namespace tockle {
namespace {

constexpr std::u16string_view kDuplicateDuration = u"你设置的时间已经存在了，不需要重复增加。";

// Holds a value within the range's lowest and highest ends.
int ClampedTo(int value, NumberRange range) { return std::clamp(value, range.lowest, range.highest); }

}  // namespace

int32_t CountdownSeconds(const CountdownEditorFields& fields) {
  // Each part is clamped before it is scaled. For example, 1 hour, 2 minutes and 3 seconds give
  // 3723, and 100 hours are counted as 99.
  return static_cast<int32_t>(ClampedTo(fields.hours, kCountdownHourRange) * kSecondsPerHour +
                              ClampedTo(fields.minutes, kCountdownMinuteRange) * kSecondsPerMinute +
                              ClampedTo(fields.seconds, kCountdownSecondRange));
}

EditorOutcome ConfirmCountdown(AppData& data, DataFile& file, const Clock& clock,
                               const CountdownEditorFields& fields, EditorPrompts& prompts) {
  const int32_t seconds = CountdownSeconds(fields);
  // Duplicates are found by total seconds, so only the summed duration matters.
  const bool listed =
      std::any_of(data.countdowns.begin(), data.countdowns.end(),
                  [seconds](const CountdownEntry& entry) { return entry.seconds == seconds; });
  if (listed) {
    prompts.ShowError(kDuplicateDuration);
    return EditorOutcome::kStayOpen;
  }
  // The new countdown is appended, made the running one by its index, and started from the clock's
  // current milliseconds before saving.
  data.countdowns.push_back({seconds});
  data.runningIndex = static_cast<int32_t>(data.countdowns.size()) - 1;
  data.runStart = clock.Milliseconds();
  SaveCountdowns(data, file);
  return EditorOutcome::kClose;
}

}  // namespace tockle
