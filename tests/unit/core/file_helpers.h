// Raw byte access to test files, bypassing the code under test, and the
// simplest list syntax for writing lists of plain values.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/list_section.h"

namespace tockle::test {

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A text file as Windows Notepad saves it in "Unicode": UTF-16LE after its byte-order mark.
inline std::string Utf16LeWithMark(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every line with "=" is an entry, and it is written as its value reads.
inline bool AnyLine(std::u16string_view) { return true; }
inline std::u16string ValueOfLine(std::u16string_view line) {
  return std::u16string(line.substr(line.find(u'=') + 1));
}
inline constexpr ListSyntax kPlainList{AnyLine, ValueOfLine};

}  // namespace tockle::test
