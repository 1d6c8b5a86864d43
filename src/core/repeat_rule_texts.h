// The texts of the schedule repeat rules: the same words are stored in the data file
// and offered in the editor, so both must come from here.
#pragma once

#include <array>
#include <string_view>

namespace tockle {

// Indexed by RepeatRule (kRepeatOnce … kRepeatWeekly).
inline constexpr std::array<std::u16string_view, 4> kRepeatRuleTexts = {
    u"不重复(一次性)", u"按年重复(忽略年份)", u"按月重复(忽略年月)", u"按周重复(忽略年月日)"};

}  // namespace tockle
