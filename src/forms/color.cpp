// Resolving encoded colours for GDI and GDI+.
#include "forms/color.h"

namespace tockle {

namespace {

constexpr uint32_t kLowBits = 0xFFFFFF;
constexpr uint32_t kLastSystemIndex = 30;

uint32_t SwapRedBlue(uint32_t colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

}  // namespace

uint32_t ResolveColor(uint32_t encoded, uint32_t defaultColor, const SystemColorLookup& systemColor) {
  // A plain colour loses its top byte here, since GDI ignores it. For example, 0x80563412 becomes
  // 0x00563412.
  if (!IsSystemColor(encoded)) return encoded & kLowBits;
  const uint32_t index = SystemColorIndex(encoded);
  if (index == kDefaultColorIndex) return defaultColor & kLowBits;
  // Indices 0 through 30, other than 25, are looked up through the caller's function.
  if (index <= kLastSystemIndex) return systemColor(static_cast<int>(index)) & kLowBits;
  // An index past 30 resolves to the marker value itself.
  return kSystemColorMarker;
}

uint32_t ToArgb(uint32_t encoded, uint32_t defaultColor, const SystemColorLookup& systemColor) {
  // A plain colour keeps its top byte as alpha. For example, 0x80563412 becomes 0x80123456; system
  // colours are always given alpha 0xFF.
  const uint32_t alpha = IsSystemColor(encoded) ? 0xFF000000u : (encoded & 0xFF000000u);
  return alpha | SwapRedBlue(ResolveColor(encoded, defaultColor, systemColor));
}

}  // namespace tockle
