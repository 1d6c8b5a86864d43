// The form layer's colour encoding: a GDI colour (0x00BBGGRR), or, when the low
// 24 bits are the 0x7F7F7F marker, a system colour chosen by the top byte.
#pragma once

#include <cstdint>
#include <functional>

#include "forms/canvas.h"

namespace tockle {

constexpr uint32_t kDefaultColorIndex = 25;  // top byte meaning "the caller's default colour"

using SystemColorLookup = std::function<uint32_t(int index)>;

// Resolves to a plain GDI colour.
uint32_t ResolveColor(uint32_t encoded, uint32_t defaultColor, const SystemColorLookup& systemColor);

// GDI+ wants ARGB: red and blue exchanged, the top byte as alpha; system colours are opaque.
uint32_t ToArgb(uint32_t encoded, uint32_t defaultColor, const SystemColorLookup& systemColor);

}  // namespace tockle
