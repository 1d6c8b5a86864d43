// Finding a list section's lines and rewriting only the ones a save changes.
#include "core/list_section.h"

#include <algorithm>
#include <unordered_map>

namespace tockle {

std::u16string_view EntryLineText(std::u16string_view line) {
  while (!line.empty() && line.front() == u' ') line.remove_prefix(1);
  while (!line.empty() && line.back() == u' ') line.remove_suffix(1);
  return line;
}

namespace {

std::u16string Decimal(std::size_t number) {
  const std::string digits = std::to_string(number);
  return {digits.begin(), digits.end()};
}

struct SplitLine {
  std::u16string_view key;
  std::u16string_view value;
};

SplitLine SplitAtEquals(std::u16string_view line) {
  const auto equals = line.find(u'=');
  return {line.substr(0, equals), line.substr(equals + 1)};
}

// A break in a value would end its line and could even open a section.
std::u16string KeyedLine(std::size_t key, std::u16string_view value) {
  std::u16string line = Decimal(key);
  line += u'=';
  line += value;
  std::replace_if(
      line.begin(), line.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; }, u' ');
  return line;
}

// Whether the section holds nothing but its entries and blank lines.
bool OnlyEntriesIn(const IniDocument& document, const ListSectionLines& section,
                   const std::vector<std::size_t>& entries) {
  for (std::size_t i = section.header + 1; i < section.contentEnd; ++i) {
    if (EntryLineText(document.LineText(i)).empty()) continue;
    if (!std::binary_search(entries.begin(), entries.end(), i)) return false;
  }
  return true;
}

// The index after the section: the next line the key reads take for a header
// (so a save never rewrites a line that opens another section), or the end.
std::size_t SectionEnd(const IniDocument& document, std::size_t header) {
  std::size_t end = header + 1;
  while (end < document.LineCount() && !SectionHeaderName(document.LineText(end))) ++end;
  return end;
}

}  // namespace

std::optional<ListSectionLines> FindListSection(const IniDocument& document, std::u16string_view section) {
  // Appended piece by piece: GCC 12 mistakes u"[" + a temporary for an overlapping copy.
  std::u16string header(u"[");
  header += section;
  header += u"]";
  for (std::size_t i = 0; i < document.LineCount(); ++i) {
    const std::u16string_view line = document.LineText(i);
    if (!SameIniName(line, header)) continue;
    ListSectionLines found;
    found.header = i;
    found.contentEnd = i + 1;
    for (std::size_t j = i + 1; j < document.LineCount(); ++j) {
      const std::u16string_view entry = document.LineText(j);
      if (EntryLineText(entry).empty()) continue;
      if (SectionHeaderName(entry)) break;  // as the key reads see it: a save must not take it
      found.contentEnd = j + 1;
      if (entry.find(u'=') != std::u16string_view::npos) found.candidates.push_back(j);
    }
    return found;
  }
  return std::nullopt;
}

void RewriteListSection(IniDocument& document, std::u16string_view section,
                        const std::vector<std::u16string>& values, const ListSyntax& syntax) {
  const std::optional<ListSectionLines> found = FindListSection(document, section);
  if (!found) {
    if (values.empty()) return;
    std::u16string lines;
    for (std::size_t i = 0; i < values.size(); ++i) {
      lines += KeyedLine(i, values[i]);
      lines += u'\n';
    }
    document.AppendSection(section, lines);
    return;
  }
  std::vector<std::size_t> entries;
  for (const std::size_t line : found->candidates) {
    if (syntax.holdsEntry(EntryLineText(document.LineText(line)))) entries.push_back(line);
  }
  const std::size_t filled = std::min(entries.size(), values.size());

  // Most saves change one entry or none: a line that already says what it
  // would be written as stays untouched.
  std::vector<bool> used(entries.size(), false);
  std::vector<bool> done(values.size(), false);
  for (std::size_t i = 0; i < filled; ++i) {
    const SplitLine split = SplitAtEquals(EntryLineText(document.LineText(entries[i])));
    if (split.value != values[i] || EntryLineText(split.key) != Decimal(i)) continue;
    used[i] = done[i] = true;
  }
  // The others take the value text of a line whose entry they are, as written,
  // so moving up or down the list changes nothing but the key.
  std::unordered_map<std::u16string, std::vector<std::size_t>> linesByValue;
  for (std::size_t k = entries.size(); k-- > 0;) {
    if (used[k]) continue;
    linesByValue[syntax.valueWrittenFor(EntryLineText(document.LineText(entries[k])))].push_back(k);
  }
  std::vector<std::u16string> texts(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (done[i]) continue;
    const auto same = linesByValue.find(values[i]);
    if (same == linesByValue.end() || same->second.empty()) {
      texts[i] = KeyedLine(i, values[i]);
      continue;
    }
    const std::size_t k = same->second.back();
    same->second.pop_back();
    const SplitLine split = SplitAtEquals(EntryLineText(document.LineText(entries[k])));
    done[i] = k == i && EntryLineText(split.key) == Decimal(i);
    if (!done[i]) texts[i] = KeyedLine(i, split.value);
  }
  for (std::size_t i = 0; i < filled; ++i) {
    if (!done[i]) document.ReplaceLine(entries[i], std::move(texts[i]));
  }
  if (values.size() > entries.size()) {
    const std::size_t at = entries.empty() ? found->contentEnd : entries.back() + 1;
    document.InsertLines(at, std::vector<std::u16string>(std::make_move_iterator(texts.begin() + filled),
                                                         std::make_move_iterator(texts.end())));
    return;
  }
  std::vector<std::size_t> gone(entries.begin() + static_cast<std::ptrdiff_t>(filled), entries.end());
  if (values.empty() && OnlyEntriesIn(document, *found, entries)) {
    // Nothing of the user's stays in it: the section goes with its blank lines.
    gone.clear();
    for (std::size_t i = found->header; i < SectionEnd(document, found->header); ++i) gone.push_back(i);
  }
  document.RemoveLines(gone);
}

}  // namespace tockle
