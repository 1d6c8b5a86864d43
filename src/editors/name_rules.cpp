// The name box's limits.
#include "editors/name_rules.h"

#include <algorithm>

#include "core/app_data.h"
#include "core/gbk_text.h"

namespace tockle {

// Line breaks become spaces before trimming, so u" a\nb " becomes u" a b " and then u"a b". Text
// made only of spaces and line breaks gives an empty string.
std::u16string StorableName(std::u16string_view typed) {
  std::u16string name(typed);
  std::replace_if(
      name.begin(), name.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; }, u' ');
  const auto first = name.find_first_not_of(u' ');
  if (first == std::u16string::npos) return {};
  return name.substr(first, name.find_last_not_of(u' ') - first + 1);
}

// The result is a view, so it stays valid only while the text it refers to does.
std::u16string_view NameThatFits(std::u16string_view typed) { return CutToGbkWidth(typed, kNameBytes); }

std::optional<std::u16string> NameRefusal(std::u16string_view name, FileEncoding encoding) {
  // Only a GBK file limits which characters a name may hold; every other encoding accepts any name
  // here.
  if (encoding != FileEncoding::kGbk) return std::nullopt;
  const std::optional<std::u16string> character = FirstCharacterOutsideGbk(name);
  if (!character) return std::nullopt;
  return u"名称中的字符“" + *character + u"”无法保存到数据文件（GBK 编码）中，请换用其他字符。";
}

}  // namespace tockle
