// UTF-16 text between the program's std::u16string and Windows' wchar_t (the same width
// on Windows, distinct types in C++).
#pragma once

#include <string>
#include <string_view>

namespace tockle {

inline std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

inline std::u16string Utf16(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace tockle
