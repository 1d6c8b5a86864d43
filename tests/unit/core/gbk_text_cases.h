// The conversion table both halves of the GBK seam must agree on: the native
// tests and the Windows tests under Wine check the same expected bytes.
#pragma once

#include <string_view>

namespace tockle::test {

struct GbkCase {
  std::u16string_view text;
  std::string_view gbk;
};

inline constexpr GbkCase kGbkCases[] = {
    {u"Tockle 1.3|=[]", "Tockle 1.3|=[]"},
    {u"闹钟数据", "\xC4\xD6\xD6\xD3\xCA\xFD\xBE\xDD"},
    {u"麗龘臺灣", "\xFB\x90\xFD\x93\xC5\x5F\x9E\xB3"},  // traditional, GBK only
    {u"乕乚亅", "\x81\x5B\x81\x5D\x81\x7C"},            // trail bytes "[", "]", "|"
    {u"€ü", "\x80\xA8\xB9"},
    {u"한", "?"},              // Hangul: no GBK form
    {u"a\U00020000b", "a?b"},  // outside the BMP: one "?" for the pair
};

// Bytes that are not GBK: each bad byte alone becomes U+FFFD.
struct BrokenGbkCase {
  std::string_view gbk;
  std::u16string_view text;
};

inline constexpr BrokenGbkCase kBrokenGbkCases[] = {
    {"a\x81\nb", u"a\uFFFD\nb"},  // a lead byte never takes the line break
    {"ab\x81", u"ab\uFFFD"},
    {"\x81\x7F", u"\uFFFD\x7F"},
    {"\xFF|", u"\uFFFD|"},
};

}  // namespace tockle::test
