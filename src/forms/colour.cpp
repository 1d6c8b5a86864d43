// Resolving encoded colours for GDI and GDI+.
#include "forms/colour.h"

namespace tockle {

namespace {

constexpr uint32_t kLowBits = 0xFFFFFF;
constexpr uint32_t kLastSystemIndex = 30;

// Only the low 24 bits are compared, so any top byte with the marker counts as a system colour.
bool IsSystemColour(uint32_t encoded) { return (encoded & kLowBits) == kSystemColourMarker; }

uint32_t SwapRedBlue(uint32_t colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

}  // namespace

uint32_t ResolveColour(uint32_t encoded, uint32_t defaultColour, const SystemColourLookup& systemColour) {
  if (!IsSystemColour(encoded)) return encoded & kLowBits;
  // The system colour index is the whole top byte, 0 to 255. Only 0 to 30 and kDefaultColourIndex
  // resolve to real colours; any other index gives kSystemColourMarker back.
  const uint32_t index = encoded >> 24;
  if (index == kDefaultColourIndex) return defaultColour & kLowBits;
  if (index <= kLastSystemIndex) return systemColour(static_cast<int>(index)) & kLowBits;
  return kSystemColourMarker;
}

uint32_t ToArgb(uint32_t encoded, uint32_t defaultColour, const SystemColourLookup& systemColour) {
  // Example: 0x40BBGGRR with a plain colour keeps alpha 0x40 and becomes 0x40RRGGBB. A system
  // colour's top byte is an index, not an alpha, so it is replaced by 0xFF.
  const uint32_t alpha = IsSystemColour(encoded) ? 0xFF000000u : (encoded & 0xFF000000u);
  return alpha | SwapRedBlue(ResolveColour(encoded, defaultColour, systemColour));
}

}  // namespace tockle
