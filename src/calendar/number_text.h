// Numbers as the program writes them in its texts: plain decimal, or two digits
// with a leading zero for clock times.
#pragma once

#include <cstdint>
#include <string>

namespace tockle {

std::u16string DecimalText(int64_t value);
// 7 gives 07; a value of two digits or more is written as it is.
std::u16string TwoDigitText(int64_t value);

}  // namespace tockle
