// The countdown editor's decisions: the boxes' ranges and the add, which refuses
// a duration already listed and otherwise appends the countdown and starts it.
#pragma once

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "editors/editor_prompts.h"
#include "editors/number_box.h"

namespace tockle {

inline constexpr NumberRange kCountdownHourRange{0, 99};
inline constexpr NumberRange kCountdownMinuteRange{0, 59};
inline constexpr NumberRange kCountdownSecondRange{0, 59};

struct CountdownEditorFields {
  int hours = 0;
  int minutes = 1;
  int seconds = 0;
};

// Each field held to its box's range, so the longest is 99:59:59.
int32_t CountdownSeconds(const CountdownEditorFields& fields);

// "确定": the new countdown is the last entry and the one running, started now.
[[nodiscard]] EditorOutcome ConfirmCountdown(AppData& data, DataFile& file, const Clock& clock,
                                             const CountdownEditorFields& fields, EditorPrompts& prompts);

}  // namespace tockle
