// GBK <-> UTF-16 / UTF-8 conversions and the byte-limit cut.
#include "core/gbk_text.h"

#include <gtest/gtest.h>

#include "core/gbk_text_cases.h"

namespace tockle {
namespace {

// Every row must encode to exactly its listed bytes. Only rows whose bytes hold no "?" are decoded
// back, because "?" stands for a character with no GBK form and cannot give the original text
// again.
TEST(GbkText, ConvertsTheSharedTableBothWays) {
  for (const auto& [text, gbk] : test::kGbkCases) {
    const std::string bytes = Utf16ToGbk(text);
    EXPECT_EQ(bytes, gbk) << Utf16ToUtf8(text);
    if (gbk.find('?') == std::string_view::npos) {
      EXPECT_EQ(GbkToUtf16(gbk), text) << Utf16ToUtf8(text);
    }
  }
}

// Each bad byte must decode to one U+FFFD on its own. The byte after it, such as the line break
// after a lead byte, then survives as itself instead of being taken as a trail byte.
TEST(GbkText, NonGbkBytesNeverSwallowTheNextCharacter) {
  for (const auto& [gbk, text] : test::kBrokenGbkCases) EXPECT_EQ(GbkToUtf16(gbk), text);
}

TEST(GbkText, Utf8RoundTripsAndReplacesMalformedInput) {
  const std::u16string text = u"闹钟 a\U0001F600z";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  EXPECT_EQ(Utf8ToUtf16("a\xE9\x97z"), u"a\uFFFD\uFFFDz");        // truncated sequence
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");            // overlong "/"
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
  EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");            // lone surrogate
}

// CutToBytes keeps at most maxBytes bytes without splitting a two-byte character. With five
// two-byte characters and a limit of 9, the fifth character is dropped whole, leaving 8 bytes.
TEST(GbkText, CutsOnACharacterBoundary) {
  const std::string fiveChinese = Utf16ToGbk(u"闹钟数据表");
  struct Case {
    std::string text;
    std::size_t maxBytes;
    std::string expected;
  };
  const Case cases[] = {
      {"abc", 5, "abc"},
      {"abcdef", 3, "abc"},
      {fiveChinese, 10, fiveChinese},
      {fiveChinese, 9, fiveChinese.substr(0, 8)},
      {"a" + fiveChinese, 4, "a" + fiveChinese.substr(0, 2)},
      {"\x81\x5B\x81\x7C", 3, "\x81\x5B"},  // trail bytes that look like ASCII
      {"ab\x81", 3, "ab\x81"},              // a dangling lead byte counts as one
  };
  for (const auto& c : cases) EXPECT_EQ(CutToBytes(c.text, c.maxBytes), c.expected);
}

}  // namespace
}  // namespace tockle
