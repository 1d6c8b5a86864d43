// The data file's reads and writes on top of IniDocument and the atomic file seam.
#include "core/data_file.h"

#include <algorithm>

#include "core/file_io.h"
#include "core/gbk_text.h"
#include "core/ini_document.h"

namespace tockle {
namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

std::u16string_view TrimSpaces(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

std::u16string AsciiUpper(std::u16string_view text) {
  std::u16string upper(text);
  for (auto& c : upper) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  }
  return upper;
}

bool IsHeaderLine(std::u16string_view line) {
  return !line.empty() && line.front() == u'[' && line.back() == u']';
}

std::u16string WithoutBrackets(std::u16string_view line) {
  std::u16string kept;
  kept.reserve(line.size());
  for (const char16_t c : line) {
    if (c != u'[' && c != u']') kept.push_back(c);
  }
  return kept;
}

// A value with a line break in it would split into lines of its own and could
// even open a section; breaks never belong to a single-line value.
std::string OnOneLine(std::string_view gbk) {
  std::string line(gbk);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

template <typename Change>
bool EditFile(const std::u16string& path, Change change) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes && PathExists(path)) return false;  // never replace what we could not read
  IniDocument document(GbkToUtf16(DataFileBytesToGbk(bytes.value_or(std::string()))));
  change(document);
  return ReplaceFileAtomically(path, Utf16ToGbk(document.Text()));
}

}  // namespace

DataFile::DataFile(std::u16string path) : path_(std::move(path)) {}

DataFileSnapshot::DataFileSnapshot(std::u16string text) : text_(std::move(text)), document_(text_) {}

std::vector<std::u16string> DataFileSnapshot::ReadSectionLines(std::string_view section) const {
  std::u16string header = u"[";
  header += AsciiUpper(GbkToUtf16(section));
  header += u']';
  std::vector<std::u16string> entries;
  bool inside = false;
  std::u16string_view rest = text_;
  while (!rest.empty()) {
    const auto end = rest.find(kLineBreak);
    const std::u16string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::u16string_view::npos ? rest.size() : end + kLineBreak.size());
    const std::u16string_view trimmed = TrimSpaces(line);
    if (trimmed.empty()) continue;
    if (!inside) {
      inside = AsciiUpper(line) == header;
      continue;
    }
    if (IsHeaderLine(line)) break;
    if (line.find(u'=') != std::u16string_view::npos) entries.push_back(WithoutBrackets(trimmed));
  }
  return entries;
}

std::string DataFileSnapshot::ReadKey(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const {
  const auto value = document_.FindValue(GbkToUtf16(section), GbkToUtf16(key));
  if (!value) return std::string(defaultValue);
  return Utf16ToGbk(std::u16string_view(*value).substr(0, kMaxKeyValueUnits));
}

DataFileSnapshot DataFile::Snapshot() const {
  const auto bytes = ReadWholeFile(path_);
  return DataFileSnapshot(bytes ? GbkToUtf16(DataFileBytesToGbk(*bytes)) : std::u16string());
}

std::string DataFile::ReadSection(std::string_view section) const {
  std::u16string joined;
  for (const auto& line : Snapshot().ReadSectionLines(section)) {
    if (!joined.empty()) joined += kLineBreak;
    joined += line;
  }
  return Utf16ToGbk(joined);
}

std::string DataFile::ReadKey(std::string_view section, std::string_view key,
                              std::string_view defaultValue) const {
  return Snapshot().ReadKey(section, key, defaultValue);
}

bool DataFile::WriteKey(std::string_view section, std::string_view key, std::string_view value) {
  const std::u16string sectionText = GbkToUtf16(section);
  const std::u16string keyText = GbkToUtf16(key);
  const std::u16string valueText = GbkToUtf16(OnOneLine(value));
  return EditFile(path_, [&](IniDocument& document) { document.SetValue(sectionText, keyText, valueText); });
}

bool DataFile::DeleteSection(std::string_view section) {
  const std::u16string sectionText = GbkToUtf16(section);
  return EditFile(path_, [&](IniDocument& document) { document.RemoveSection(sectionText); });
}

bool DataFile::WriteList(std::string_view section, const std::vector<std::string>& values) {
  // One conversion for the whole block keeps a long list's save linear and cheap.
  std::string block;
  for (std::size_t i = 0; i < values.size(); ++i) {
    block += std::to_string(i);
    block += '=';
    block += OnOneLine(values[i]);
    block += '\n';
  }
  const std::u16string sectionText = GbkToUtf16(section);
  const std::u16string entryLines = GbkToUtf16(block);
  return EditFile(path_, [&](IniDocument& document) {
    document.RemoveSection(sectionText);
    if (!values.empty()) document.AppendSection(sectionText, entryLines);
  });
}

}  // namespace tockle
