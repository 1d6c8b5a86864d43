// The name box's limits: what fits in a stored name, what is trimmed, and the
// refusal of a character a GBK file cannot hold.
#include "editors/name_rules.h"

#include <gtest/gtest.h>

namespace tockle {
namespace {

TEST(NameRules, ANameFitsIn49BytesCountedAsGbkWritesThem) {
  const struct {
    std::u16string typed;
    std::u16string fitting;
  } cases[] = {
      {std::u16string(49, u'a'), std::u16string(49, u'a')},
      {std::u16string(50, u'a'), std::u16string(49, u'a')},
      {std::u16string(25, u'名'), std::u16string(24, u'名')},  // 50 bytes; 48 is the last boundary
      {std::u16string(45, u'a') + u"😀", std::u16string(45, u'a') + u"😀"},  // 4 bytes beyond the BMP
      {std::u16string(46, u'a') + u"😀", std::u16string(46, u'a')},         // never half a pair
      {u"𠮷田", u"𠮷田"},
  };
  for (const auto& row : cases) EXPECT_EQ(NameThatFits(row.typed), row.fitting) << row.typed.size();
}

TEST(NameRules, SpacesAtTheEndsAndLineBreaksGo) {
  EXPECT_EQ(StorableName(u"  [阿伟]=a,b|c  "), u"[阿伟]=a,b|c");
  EXPECT_EQ(StorableName(u"a\r\nb"), u"a  b");
  EXPECT_EQ(StorableName(u"   "), u"");
}

TEST(NameRules, OnlyAGbkFileRefusesACharacterAndNamesIt) {
  const std::u16string message = u"名称中的字符“😀”无法保存到数据文件（GBK 编码）中，请换用其他字符。";
  EXPECT_EQ(NameRefusal(u"妈妈😀", FileEncoding::kGbk), message);
  EXPECT_EQ(NameRefusal(u"김민준", FileEncoding::kGbk).value_or(u"").find(u"“김”"), 6u);
  EXPECT_EQ(NameRefusal(u"妈妈😀", FileEncoding::kUtf8), std::nullopt);
  EXPECT_EQ(NameRefusal(u"妈妈😀", FileEncoding::kUtf16Le), std::nullopt);
  EXPECT_EQ(NameRefusal(u"妈妈?亅乕", FileEncoding::kGbk), std::nullopt) << "a typed ? is GBK";
}

}  // namespace
}  // namespace tockle
