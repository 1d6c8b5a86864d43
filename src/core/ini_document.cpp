// The line model behind DataFile's key reads and writes.
#include "core/ini_document.h"

#include <algorithm>
#include <cstring>

#include "core/gbk_text.h"

namespace tockle {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char16_t AsciiUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

bool SameName(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return AsciiUpper(x) == AsciiUpper(y);
         });
}

// The name of a section header line, or nothing for any other line.
std::optional<std::u16string_view> HeaderName(std::u16string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != u'[') return std::nullopt;
  const auto close = line.find(u']');
  if (close == std::u16string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct KeyLine {
  std::u16string_view key;
  std::u16string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::u16string_view line) {
  const auto equals = line.find(u'=');
  if (equals == std::u16string_view::npos) return std::nullopt;
  return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

std::u16string EntryLine(std::u16string_view key, std::u16string_view value) {
  std::u16string line(key);
  line += u'=';
  line += value;
  return line;
}

std::u16string HeaderLine(std::u16string_view section) {
  std::u16string line = u"[";
  line += section;
  line += u']';
  return line;
}

std::u16string Utf16LeBytesToText(std::string_view bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * 2);
  return text;
}

}  // namespace

IniDocument::IniDocument(std::u16string_view text) {
  while (!text.empty()) {
    auto end = text.find(u'\n');
    std::u16string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    text.remove_prefix(end == std::u16string_view::npos ? text.size() : end + 1);
  }
}

std::vector<IniDocument::SectionSpan> IniDocument::SectionsNamed(std::u16string_view section) const {
  std::vector<SectionSpan> spans;
  const auto wanted = Trim(section);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = HeaderName(lines_[i]);
    if (!name) continue;
    if (!spans.empty() && spans.back().end == 0) spans.back().end = i;
    if (SameName(*name, wanted)) spans.push_back({i, 0});
  }
  if (!spans.empty() && spans.back().end == 0) spans.back().end = lines_.size();
  // An appended key goes after the section's last entry, not after trailing blank lines.
  for (auto& span : spans) {
    while (span.end > span.header + 1 && Trim(lines_[span.end - 1]).empty()) --span.end;
  }
  return spans;
}

std::optional<std::u16string> IniDocument::FindValue(std::u16string_view section,
                                                     std::u16string_view key) const {
  const auto wanted = Trim(key);
  for (const auto& span : SectionsNamed(section)) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
      const auto entry = ParseKeyLine(lines_[i]);
      if (entry && SameName(entry->key, wanted)) return std::u16string(entry->value);
    }
  }
  return std::nullopt;
}

void IniDocument::SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  const auto spans = SectionsNamed(section);
  for (const auto& span : spans) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
      const auto entry = ParseKeyLine(lines_[i]);
      if (!entry || !SameName(entry->key, Trim(key))) continue;
      lines_[i] = EntryLine(entry->key, value);
      return;
    }
  }
  if (spans.empty()) {
    lines_.push_back(HeaderLine(section));
    lines_.push_back(EntryLine(key, value));
    return;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(spans.front().end), EntryLine(key, value));
}

void IniDocument::RemoveSection(std::u16string_view section) {
  const auto spans = SectionsNamed(section);
  std::vector<bool> removed(lines_.size(), false);
  for (const auto& span : spans) {
    std::size_t end = span.end;
    while (end < lines_.size() && !HeaderName(lines_[end])) ++end;  // its trailing blank lines go too
    std::fill(removed.begin() + static_cast<std::ptrdiff_t>(span.header),
              removed.begin() + static_cast<std::ptrdiff_t>(end), true);
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (removed[i]) continue;
    if (kept != i) lines_[kept] = std::move(lines_[i]);
    ++kept;
  }
  lines_.resize(kept);
}

void IniDocument::AppendSection(std::u16string_view section, std::u16string_view entryLines) {
  lines_.push_back(HeaderLine(section));
  while (!entryLines.empty()) {
    const auto end = entryLines.find(u'\n');
    lines_.emplace_back(entryLines.substr(0, end));
    entryLines.remove_prefix(end == std::u16string_view::npos ? entryLines.size() : end + 1);
  }
}

std::u16string IniDocument::Text() const {
  std::size_t size = 0;
  for (const auto& line : lines_) size += line.size() + 2;
  std::u16string text;
  text.reserve(size);
  for (const auto& line : lines_) {
    text += line;
    text += u"\r\n";
  }
  return text;
}

std::string DataFileBytesToGbk(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return Utf16ToGbk(Utf8ToUtf16(bytes.substr(kUtf8Mark.size())));
  if (bytes.starts_with(kUtf16LeMark))
    return Utf16ToGbk(Utf16LeBytesToText(bytes.substr(kUtf16LeMark.size())));
  return std::string(bytes);
}

}  // namespace tockle
