// Reading a number box the way its up-down keeps it: within range, digits only.
#include "editors/number_box.h"

#include <algorithm>

namespace tockle {

int NumberBoxValue(std::u16string_view text, NumberRange range) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == u' ') ++at;
  long long value = 0;
  bool anyDigit = false;
  for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
    anyDigit = true;
    // Past the highest value more digits change nothing, and the sum cannot overflow.
    value = std::min<long long>(value * 10 + (text[at] - u'0'), range.highest + 1LL);
  }
  if (!anyDigit) return range.lowest;
  return static_cast<int>(std::clamp<long long>(value, range.lowest, range.highest));
}

std::u16string NumberBoxText(std::u16string_view text, NumberRange range) {
  if (text.empty()) return std::u16string();
  const std::string digits = std::to_string(NumberBoxValue(text, range));
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace tockle
