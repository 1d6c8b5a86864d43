// The platform-free half of the text conversions: UTF-8 <-> UTF-16 and the
// byte-limit cut of GBK text.
#include "core/gbk_text.h"

#include <cstdint>

namespace tockle {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Length of the UTF-8 sequence a lead byte announces, 0 for a byte that cannot lead.
int Utf8SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they only lead overlong two-byte forms; leads above 0xF4
  // could only give code points past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

void AppendCodePoint(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
    return;
  }
  // U+1F600 becomes 0xF600 here, then high unit 0xD83D and low unit 0xDE00.
  cp -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

// Decodes one sequence at `pos`; returns its code point or nothing when malformed.
bool DecodeUtf8At(std::string_view utf8, std::size_t pos, int length, char32_t& cp) {
  // A sequence cut off by the end of the text is malformed.
  if (pos + length > utf8.size()) return false;
  static constexpr uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // The mask keeps the lead's payload bits: 7, 5, 4 or 3 of them for lengths 1 to 4.
  cp = static_cast<uint8_t>(utf8[pos]) & kLeadMask[length];
  for (int i = 1; i < length; ++i) {
    const auto byte = static_cast<uint8_t>(utf8[pos + i]);
    if ((byte & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (byte & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF, and encoded
  // surrogates.
  return cp >= kSmallest[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Each byte yields at most one unit, so the byte count is enough room.
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const int length = Utf8SequenceLength(static_cast<uint8_t>(utf8[pos]));
    char32_t cp = 0;
    // A bad sequence costs one replacement and resumes at the very next byte: "\xC3(" gives U+FFFD
    // and then '('.
    if (length == 0 || !DecodeUtf8At(utf8, pos, length, cp)) {
      out.push_back(kReplacement);
      ++pos;
      continue;
    }
    AppendCodePoint(out, cp);
    pos += length;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  // A single unit never takes more than three bytes, and a pair takes four for its two units.
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::string CutToBytes(std::string_view gbk, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < gbk.size()) {
    // A byte IsGbkLeadByte accepts but that is the text's last byte has no trail to pair with and
    // counts as one byte.
    const bool doubleByte = IsGbkLeadByte(static_cast<uint8_t>(gbk[end])) && end + 1 < gbk.size();
    const std::size_t next = end + (doubleByte ? 2 : 1);
    // The loop stops before a character that would cross the limit, so no double-byte pair is
    // split: "a" plus a two-byte pair with a limit of 2 keeps only "a".
    if (next > maxBytes) break;
    end = next;
  }
  return std::string(gbk.substr(0, end));
}

namespace {

bool IsHighUnit(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowUnit(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-16 units of the character at `at`.
std::size_t CharacterUnits(std::u16string_view text, std::size_t at) {
  return IsHighUnit(text[at]) && at + 1 < text.size() && IsLowUnit(text[at + 1]) ? 2 : 1;
}

std::size_t CharacterWidth(std::u16string_view text, std::size_t at) {
  // Widths: 1 below 0x80, 4 for a surrogate pair, 2 for every other unit, a lone surrogate
  // included.
  if (text[at] < 0x80) return 1;
  return CharacterUnits(text, at) == 2 ? 4 : 2;
}

}  // namespace

std::size_t GbkWidth(std::u16string_view text) {
  std::size_t width = 0;
  // Steps by whole characters so a pair is counted once: "a", one CJK character and one pair give
  // 1 + 2 + 4 = 7.
  for (std::size_t at = 0; at < text.size(); at += CharacterUnits(text, at))
    width += CharacterWidth(text, at);
  return width;
}

std::u16string_view CutToGbkWidth(std::u16string_view text, std::size_t maxBytes) {
  std::size_t width = 0;
  std::size_t at = 0;
  // Stops at the first character that does not fit whole and never splits a pair; a limit of 0
  // gives an empty view.
  while (at < text.size() && width + CharacterWidth(text, at) <= maxBytes) {
    width += CharacterWidth(text, at);
    at += CharacterUnits(text, at);
  }
  return text.substr(0, at);
}

std::optional<std::u16string> FirstCharacterOutsideGbk(std::u16string_view text) {
  for (std::size_t at = 0; at < text.size(); at += CharacterUnits(text, at)) {
    const std::u16string_view character = text.substr(at, CharacterUnits(text, at));
    // A real question mark is skipped so it is not taken for a character whose conversion came
    // back as "?".
    if (character == u"?") continue;
    if (Utf16ToGbk(character) == "?") return std::u16string(character);
  }
  return std::nullopt;
}

}  // namespace tockle
