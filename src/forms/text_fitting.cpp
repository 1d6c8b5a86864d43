// Shortening names by measuring: the longest start of the name that fits.
#include "forms/text_fitting.h"

namespace tockle {
namespace {

constexpr uint32_t kHorizontalAlignment = 3;  // DT_CENTER | DT_RIGHT
constexpr uint32_t kEndEllipsis = 0x8000;     // DT_END_ELLIPSIS: fitting replaces it

bool IsTrailSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::u16string Joined(const TextParts& parts, std::u16string_view name, std::u16string_view mark) {
  std::u16string text(parts.head);
  text.append(name);
  text.append(mark);
  text.append(parts.tail);
  return text;
}

}  // namespace

std::u16string FitText(const TextMeasure& measure, int width, const TextParts& parts) {
  std::u16string whole = Joined(parts, parts.name, {});
  if (measure.TextWidth(whole) <= width) return whole;
  // Widths grow with the length kept, so the longest start that fits is found by halving.
  std::size_t fits = 0;
  std::size_t tooLong = parts.name.size();
  while (tooLong - fits > 1) {
    const std::size_t middle = fits + (tooLong - fits) / 2;
    if (measure.TextWidth(Joined(parts, parts.name.substr(0, middle), kEllipsis)) <= width)
      fits = middle;
    else
      tooLong = middle;
  }
  if (fits > 0 && IsTrailSurrogate(parts.name[fits])) --fits;
  return Joined(parts, parts.name.substr(0, fits), kEllipsis);
}

void DrawFittedTextIn(Canvas& canvas, int x, int y, int width, int height, const TextParts& parts,
                      uint32_t flags) {
  const std::u16string text = FitText(canvas, width, parts);
  uint32_t fitted = flags & ~kEndEllipsis;
  if (canvas.TextWidth(text) > width) fitted &= ~kHorizontalAlignment;
  canvas.DrawTextIn(x, y, width, height, text, fitted);
}

int SelectFontToFit(Canvas& canvas, std::u16string_view face, int points, int minPoints, bool bold,
                    std::u16string_view text, int width) {
  canvas.SelectFont(face, points, bold);
  while (points > minPoints && canvas.TextWidth(text) > width) canvas.SelectFont(face, --points, bold);
  return points;
}

}  // namespace tockle
