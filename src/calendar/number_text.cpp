// Decimal and two-digit number texts for the pages, the header and the date texts.
#include "calendar/number_text.h"

namespace tockle {

std::u16string DecimalText(int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string TwoDigitText(int64_t value) {
  return value >= 0 && value < 10 ? u"0" + DecimalText(value) : DecimalText(value);
}

}  // namespace tockle
