// Conversions between the GBK record text (code page 936), UTF-16 for everything
// shown or handed to Windows, and UTF-8 for Linux paths and files with a UTF-8 mark.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tockle {

// A character with no GBK form becomes one "?"; a byte that starts no GBK
// character becomes U+FFFD on its own, so a broken character never takes the
// line break after it.
std::u16string GbkToUtf16(std::string_view gbk);
std::string Utf16ToGbk(std::u16string_view text);

// Malformed input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);

// The first byte of a double-byte GBK character.
constexpr bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// The longest prefix of at most maxBytes bytes that ends on a character boundary.
std::string CutToBytes(std::string_view gbk, std::size_t maxBytes);

// The bytes GBK gives each character: 1 for ASCII, 2 for the rest of the basic
// plane, and 4 for a character beyond it, as GB18030 writes it.
std::size_t GbkWidth(std::u16string_view text);
// The longest prefix of at most that width, whole characters only.
std::u16string_view CutToGbkWidth(std::u16string_view text, std::size_t maxBytes);

// The first character (one or two UTF-16 units) that GBK has no form for.
std::optional<std::u16string> FirstCharacterOutsideGbk(std::u16string_view text);

}  // namespace tockle
