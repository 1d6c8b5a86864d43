// The form layer's colour encoding: a GDI colour (0x00BBGGRR), or, when the low
// 24 bits are the 0x7F7F7F marker, a system colour chosen by the top byte.
#pragma once

#include <cstdint>
#include <functional>

namespace tockle {

constexpr uint32_t kSystemColourMarker = 0x7F7F7F;
constexpr uint32_t kDefaultColourIndex = 25;  // top byte meaning "the caller's default colour"

constexpr uint32_t SystemColour(uint32_t index) { return (index << 24) | kSystemColourMarker; }

using SystemColourLookup = std::function<uint32_t(int index)>;

// Resolves to a plain GDI colour.
uint32_t ResolveColour(uint32_t encoded, uint32_t defaultColour, const SystemColourLookup& systemColour);

// GDI+ wants ARGB: red and blue exchanged, the top byte as alpha; system colours are opaque.
uint32_t ToArgb(uint32_t encoded, uint32_t defaultColour, const SystemColourLookup& systemColour);

}  // namespace tockle
