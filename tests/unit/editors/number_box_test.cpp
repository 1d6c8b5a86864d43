// What an hour, minute or second box turns typed text into, and what it then shows.
#include "editors/number_box.h"

#include <gtest/gtest.h>

namespace tockle {
namespace {

constexpr NumberRange kMinutes{0, 59};

struct BoxCase {
  std::u16string typed;
  int value;
  std::u16string shown;
};

TEST(NumberBox, KeepsWhatIsTypedWithinRangeAndNeverShowsAnotherNumber) {
  const BoxCase cases[] = {
      {u"7", 7, u"7"},  {u"59", 59, u"59"},  {u"60", 59, u"59"}, {u"99999999999999999999", 59, u"59"},
      {u"05", 5, u"5"}, {u" 12", 12, u"12"}, {u"1a", 1, u"1"},   {u"abc", 0, u"0"},
      {u"-5", 0, u"0"}, {u"", 0, u""},
  };
  for (const BoxCase& box : cases) {
    SCOPED_TRACE(std::string(box.typed.begin(), box.typed.end()));
    EXPECT_EQ(NumberBoxValue(box.typed, kMinutes), box.value);
    EXPECT_EQ(NumberBoxText(box.typed, kMinutes), box.shown);
  }
}

TEST(NumberBox, ALowestAboveZeroHoldsTextWithoutDigits) {
  EXPECT_EQ(NumberBoxValue(u"x", NumberRange{1, 12}), 1);
  EXPECT_EQ(NumberBoxValue(u"0", NumberRange{1, 12}), 1);
}

}  // namespace
}  // namespace tockle
