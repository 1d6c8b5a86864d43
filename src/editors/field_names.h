// The names screen readers give the editors' fields: the label painted before a field,
// or what a field without a label holds.
#pragma once

#include <string>
#include <string_view>

namespace tockle {

// A label's text without the colon that ends it on screen: "姓名：" names its box "姓名".
std::u16string FieldNameOfLabel(std::u16string_view label);

// The three lunar lists stand under the date-time field with no label of their own.
inline constexpr char16_t kLunarYearFieldName[] = u"农历年";
inline constexpr char16_t kLunarMonthFieldName[] = u"农历月";
inline constexpr char16_t kLunarDayFieldName[] = u"农历日";

}  // namespace tockle
