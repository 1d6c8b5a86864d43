// Windows half of the GBK conversions: always code page 936, never the ANSI code
// page, which differs between machines (and under Wine follows the Unix locale).
#include <windows.h>

#include <cstdint>

#include "core/gbk_text.h"

namespace tockle {
namespace {

constexpr UINT kGbkCodePage = 936;
// Best-fit would turn some characters into look-alikes; iconv gives "?" for them.
constexpr DWORD kNoBestFit = WC_NO_BEST_FIT_CHARS;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool IsGbkTrailByte(uint8_t byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

void AppendDecodedRun(std::string_view run, std::u16string& text) {
  if (run.empty()) return;
  const int length = static_cast<int>(run.size());
  const int units = MultiByteToWideChar(kGbkCodePage, 0, run.data(), length, nullptr, 0);
  if (units <= 0) return;
  const std::size_t start = text.size();
  text.resize(start + units);
  MultiByteToWideChar(kGbkCodePage, 0, run.data(), length, reinterpret_cast<wchar_t*>(text.data() + start),
                      units);
}

void AppendRun(std::u16string_view run, std::string& out) {
  if (run.empty()) return;
  const auto* wide = reinterpret_cast<const wchar_t*>(run.data());
  const int length = static_cast<int>(run.size());
  const int bytes = WideCharToMultiByte(kGbkCodePage, kNoBestFit, wide, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return;
  const std::size_t start = out.size();
  out.resize(start + bytes);
  WideCharToMultiByte(kGbkCodePage, kNoBestFit, wide, length, out.data() + start, bytes, nullptr, nullptr);
}

}  // namespace

std::u16string GbkToUtf16(std::string_view gbk) {
  // Broken characters are found here: the system converter would take a lead
  // byte and the line break after it as one character, joining two lines.
  std::u16string text;
  text.reserve(gbk.size());
  std::size_t runStart = 0;
  std::size_t pos = 0;
  while (pos < gbk.size()) {
    const auto byte = static_cast<uint8_t>(gbk[pos]);
    if (byte <= 0x80) {
      ++pos;
      continue;
    }
    if (IsGbkLeadByte(byte) && pos + 1 < gbk.size() && IsGbkTrailByte(static_cast<uint8_t>(gbk[pos + 1]))) {
      pos += 2;
      continue;
    }
    AppendDecodedRun(gbk.substr(runStart, pos - runStart), text);
    text.push_back(u'\uFFFD');
    runStart = ++pos;
  }
  AppendDecodedRun(gbk.substr(runStart), text);
  return text;
}

std::string Utf16ToGbk(std::u16string_view text) {
  // Surrogates are handled here so that a character outside the BMP gives one
  // "?" as on Linux, whatever the system's converter does with a pair.
  std::string out;
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsHighSurrogate(text[i]) && !IsLowSurrogate(text[i])) continue;
    AppendRun(text.substr(runStart, i - runStart), out);
    out.push_back('?');
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    runStart = i + 1;
  }
  AppendRun(text.substr(runStart), out);
  return out;
}

}  // namespace tockle
