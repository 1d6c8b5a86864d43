// Decimal and two-digit number texts for the pages, the header and the date texts.
#include "calendar/number_text.h"

namespace tockle {

std::u16string DecimalText(int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string TwoDigitText(int64_t value) {
  std::u16string text = DecimalText(value);
  if (value >= 0 && value < 10) text.insert(text.begin(), u'0');
  return text;
}

}  // namespace tockle
