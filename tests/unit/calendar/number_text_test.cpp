// Number texts: plain decimal at both ends of the range, and the clock's two digits.
#include "calendar/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace tockle {
namespace {

TEST(NumberText, DecimalAndTwoDigits) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const struct {
    int64_t value;
    std::u16string decimal;
    std::u16string twoDigits;
  } cases[] = {
      {0, u"0", u"00"},      {7, u"7", u"07"},   {10, u"10", u"10"},
      {123, u"123", u"123"}, {-5, u"-5", u"-5"}, {kMax, u"9223372036854775807", u"9223372036854775807"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalText(c.value), c.decimal) << c.value;
    EXPECT_EQ(TwoDigitText(c.value), c.twoDigits) << c.value;
  }
}

}  // namespace
}  // namespace tockle
