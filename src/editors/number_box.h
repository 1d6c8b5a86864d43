// The hour, minute and second boxes: the text typed into a box turned into the
// up-down position it stands for, and the text the box then shows.
#pragma once

#include <string>
#include <string_view>

namespace tockle {

struct NumberRange {
  int lowest = 0;
  int highest = 0;
};

// Leading spaces, then the leading digits; no digits read as the lowest value,
// a number past either end as that end.
int NumberBoxValue(std::u16string_view text, NumberRange range);

// The text a box should show for what was typed: unchanged while it already is
// the value's plain decimal form or is empty (the user is about to type), else
// that form, so the box never shows a number other than the one that is saved.
std::u16string NumberBoxText(std::u16string_view text, NumberRange range);

}  // namespace tockle
