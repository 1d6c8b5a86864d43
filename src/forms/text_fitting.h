// Texts that fit their area at any scale: a name is shortened with "…" while the
// parts around it that carry meaning (an age, a time, how late, days left) stay
// whole, and a number is never clipped at its left.
#pragma once

#include <string>
#include <string_view>

#include "forms/canvas.h"

namespace tockle {

inline constexpr std::u16string_view kEllipsis = u"…";

// A line as three parts: only the name may be shortened.
struct TextParts {
  std::u16string_view head;
  std::u16string_view name;
  std::u16string_view tail;
};

// The parts joined, the name cut at its end with "…" as far as needed to fit
// `width` in the measure's font; head and tail stay whole even when they alone
// are too wide. A character pair that makes one character is never split.
std::u16string FitText(const TextMeasure& measure, int width, const TextParts& parts);

// Draws the fitted line in the rectangle with the flags' vertical placement. A
// line still too wide is aligned left, so that its start shows, not its middle.
void DrawFittedTextIn(Canvas& canvas, int x, int y, int width, int height, const TextParts& parts,
                      uint32_t flags);

// Selects the largest size from `points` down to `minPoints` at which `text` fits
// `width`, so that a number too long for its place is made smaller, not cut; returns
// the size.
int SelectFontToFit(Canvas& canvas, std::u16string_view face, int points, int minPoints, bool bold,
                    std::u16string_view text, int width);

}  // namespace tockle
