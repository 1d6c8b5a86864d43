// The line model behind DataFile's key reads and writes.
#include "core/ini_document.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/gbk_text.h"

namespace tockle {
namespace {

// The marks EncodingOf looks for; the constructor keeps the one found in mark_ and strips it from
// the line bytes, and Bytes writes it back first.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

// Only space and tab are trimmed, so any other whitespace stays part of a name or value.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Only a to z fold, by subtracting 32 ('k' 0x6B becomes 'K' 0x4B); every other unit compares
// exactly.
char16_t AsciiUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

struct KeyLine {
  std::u16string_view key;
  std::u16string_view value;
};

// Splits at the first '=', so a value may hold more: "a = b=c" gives key "a" and value "b=c". A
// line without '=' is no entry.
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

// Copies the bytes two per unit as they stand; an odd last byte is left out, so 7 bytes give 3
// units.
std::u16string Utf16LeBytesToText(std::string_view bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * 2);
  return text;
}

std::string TextToUtf16LeBytes(std::u16string_view text) {
  std::string bytes(text.size() * 2, '\0');
  std::memcpy(bytes.data(), text.data(), bytes.size());
  return bytes;
}

// The width of one code unit, used to strip a line's LF before looking for the CR in front of it.
std::size_t UnitBytes(FileEncoding encoding) { return encoding == FileEncoding::kUtf16Le ? 2 : 1; }

// The size of the first line: up to and with its line feed, or all the bytes.
std::size_t LineSize(std::string_view bytes, FileEncoding encoding) {
  if (encoding != FileEncoding::kUtf16Le) {
    const auto feed = bytes.find('\n');
    return feed == std::string_view::npos ? bytes.size() : feed + 1;
  }
  // Stepping by 2 matches only an aligned 0A 00 unit; at odd offsets the bytes of units such as
  // xx0A followed by 00yy would look like a feed.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    if (bytes[i] == '\n' && bytes[i + 1] == '\0') return i + 2;
  }
  return bytes.size();
}

// A UTF-16 line must have an even size for its last two bytes to be one unit, so an odd-sized last
// line never counts as ending in the unit.
bool EndsWithUnit(std::string_view bytes, char unit, FileEncoding encoding) {
  if (encoding != FileEncoding::kUtf16Le) return !bytes.empty() && bytes.back() == unit;
  return bytes.size() >= 2 && bytes.size() % 2 == 0 && bytes[bytes.size() - 2] == unit &&
         bytes.back() == '\0';
}

// Any value outside the listed cases falls through to GBK.
std::u16string Decoded(std::string_view bytes, FileEncoding encoding) {
  switch (encoding) {
    case FileEncoding::kUtf8:
      return Utf8ToUtf16(bytes);
    case FileEncoding::kUtf16Le:
      return Utf16LeBytesToText(bytes);
    case FileEncoding::kGbk:
      break;
  }
  return GbkToUtf16(bytes);
}

}  // namespace

// Lengths are compared in UTF-16 units first, so names of different length never match.
bool SameIniName(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return AsciiUpper(x) == AsciiUpper(y);
         });
}

// "  [ A ] x" gives "A", "[]" gives an empty name, and "[abc" with no "]" is no header.
std::optional<std::u16string_view> SectionHeaderName(std::u16string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != u'[') return std::nullopt;
  const auto close = line.find(u']');
  if (close == std::u16string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// An empty file and a file with no mark both read as GBK.
FileEncoding EncodingOf(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return FileEncoding::kUtf8;
  if (bytes.starts_with(kUtf16LeMark)) return FileEncoding::kUtf16Le;
  return FileEncoding::kGbk;
}

IniDocument::IniDocument(std::string_view bytes) : encoding_(EncodingOf(bytes)) {
  if (encoding_ == FileEncoding::kUtf8) mark_ = kUtf8Mark;
  if (encoding_ == FileEncoding::kUtf16Le) mark_ = kUtf16LeMark;
  bytes.remove_prefix(mark_.size());
  bytes_ = bytes;
  // One conversion for the whole file: in each encoding a line feed decodes to
  // U+000A and nothing else does, so the text splits where the bytes do.
  text_ = Decoded(bytes_, encoding_);
  // Only a reserve: a 0x0A byte can be no GBK trail byte, but in UTF-16 it may be half of another
  // unit, so the count can run high.
  lines_.reserve(std::count(bytes_.begin(), bytes_.end(), '\n') + 1);
  std::size_t textStart = 0;
  // Walks bytes and decoded text side by side, one line per step, each cursor moving past its own
  // feed.
  for (std::size_t bytesStart = 0; bytesStart < bytes_.size();) {
    const std::size_t bytesSize = LineSize(std::string_view(bytes_).substr(bytesStart), encoding_);
    // The min turns npos into the text's size for a last line with no feed.
    const std::size_t feed = std::min(text_.find(u'\n', textStart), text_.size());
    std::size_t textSize = feed - textStart;
    // The text leaves out its line end: "a=1\r\n" gives bytesSize 5 but textSize 3.
    if (textSize > 0 && text_[feed - 1] == u'\r') --textSize;
    lines_.push_back({textStart, textSize, bytesStart, bytesSize, {}});
    bytesStart += bytesSize;
    textStart = std::min(feed + 1, text_.size());
  }
  // New lines end as the file's first line does: CR LF unless it ends in LF alone.
  bool lfAlone = false;
  // An empty file, or one whose first line has no LF, keeps lfAlone false and gets CR LF.
  if (!lines_.empty() && EndsWithUnit(BytesOf(lines_.front()), '\n', encoding_)) {
    std::string_view first = BytesOf(lines_.front());
    first.remove_suffix(UnitBytes(encoding_));
    lfAlone = !EndsWithUnit(first, '\r', encoding_);
  }
  // encoding_ is set in the initializer list, so Encoded already writes in the file's encoding
  // here.
  lineEnd_ = Encoded(lfAlone ? u"\n" : u"\r\n");
}

// bytesSize 0 marks a line as edited; every line read has at least one byte, so the mark is never
// ambiguous.
IniDocument::Line IniDocument::EditedLine(std::u16string text) {
  Line line;
  line.editedText = std::move(text);
  return line;
}

std::u16string_view IniDocument::TextOf(const Line& line) const {
  if (line.bytesSize == 0) return line.editedText;
  return std::u16string_view(text_).substr(line.textStart, line.textSize);
}

std::string_view IniDocument::BytesOf(const Line& line) const {
  return std::string_view(bytes_).substr(line.bytesStart, line.bytesSize);
}

std::u16string_view IniDocument::LineText(std::size_t index) const { return TextOf(lines_[index]); }

// Every header closes the open span whatever its name; end 0 means still open, as a real end is
// always past its header. Headers [A] at 0, [B] at 3 and [a] at 5 in 8 lines give {0,3} and {5,8}
// for "A".
std::vector<IniDocument::SectionSpan> IniDocument::SectionsNamed(std::u16string_view section) const {
  std::vector<SectionSpan> spans;
  const auto wanted = Trim(section);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionHeaderName(TextOf(lines_[i]));
    if (!name) continue;
    if (!spans.empty() && spans.back().end == 0) spans.back().end = i;
    if (SameIniName(*name, wanted)) spans.push_back({i, 0});
  }
  if (!spans.empty() && spans.back().end == 0) spans.back().end = lines_.size();
  // An appended key goes after the section's last entry, not after trailing blank lines.
  for (auto& span : spans) {
    while (span.end > span.header + 1 && Trim(TextOf(lines_[span.end - 1])).empty()) --span.end;
  }
  return spans;
}

// Sections are searched in file order, so the first match across duplicate sections wins.
std::optional<std::u16string> IniDocument::FindValue(std::u16string_view section,
                                                     std::u16string_view key) const {
  const auto wanted = Trim(key);
  for (const auto& span : SectionsNamed(section)) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
      const auto entry = ParseKeyLine(TextOf(lines_[i]));
      if (entry && SameIniName(entry->key, wanted)) return std::u16string(entry->value);
    }
  }
  return std::nullopt;
}

// The comparison is of trimmed values, so "a = 1" stays untouched when "1" is set; a changed line
// keeps the key text as written, case included.
void IniDocument::SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  const auto spans = SectionsNamed(section);
  for (const auto& span : spans) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
      const auto entry = ParseKeyLine(TextOf(lines_[i]));
      if (!entry || !SameIniName(entry->key, Trim(key))) continue;
      if (entry->value != Trim(value)) lines_[i] = EditedLine(EntryLine(entry->key, value));
      return;
    }
  }
  // A missing section is added at the end of the file, with a header built from the name as given.
  if (spans.empty()) {
    lines_.push_back(EditedLine(HeaderLine(section)));
    lines_.push_back(EditedLine(EntryLine(key, value)));
    return;
  }
  // Only the first section of that name gets the key, after its last non-blank line.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(spans.front().end),
                EditedLine(EntryLine(key, value)));
}

// Lines are marked first and then compacted in one pass, so spans found before any removal stay
// valid.
void IniDocument::RemoveSection(std::u16string_view section) {
  const auto spans = SectionsNamed(section);
  std::vector<bool> removed(lines_.size(), false);
  for (const auto& span : spans) {
    std::size_t end = span.end;
    // The span's end was trimmed back from the next header, so only blank lines lie between.
    while (end < lines_.size() && !SectionHeaderName(TextOf(lines_[end])))
      ++end;  // its trailing blank lines go too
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

// A final LF adds no empty line: "a=1\nb=2\n" gives two entries, but "a=1\n\nb=2" gives three
// lines.
void IniDocument::AppendSection(std::u16string_view section, std::u16string_view entryLines) {
  lines_.push_back(EditedLine(HeaderLine(section)));
  while (!entryLines.empty()) {
    const auto end = entryLines.find(u'\n');
    lines_.push_back(EditedLine(std::u16string(entryLines.substr(0, end))));
    entryLines.remove_prefix(end == std::u16string_view::npos ? entryLines.size() : end + 1);
  }
}

// The line becomes edited, so Bytes encodes it anew and ends it with lineEnd_.
void IniDocument::ReplaceLine(std::size_t index, std::u16string text) {
  lines_[index] = EditedLine(std::move(text));
}

// at may equal LineCount, which appends.
void IniDocument::InsertLines(std::size_t at, std::vector<std::u16string> texts) {
  std::vector<Line> made;
  made.reserve(texts.size());
  for (auto& text : texts) made.push_back(EditedLine(std::move(text)));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(made.begin()),
                std::make_move_iterator(made.end()));
}

// One pass with a second cursor into indexes, which is why they must be ascending.
void IniDocument::RemoveLines(const std::vector<std::size_t>& indexes) {
  std::size_t kept = 0;
  std::size_t next = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (next < indexes.size() && indexes[next] == i) {
      ++next;
      continue;
    }
    if (kept != i) lines_[kept] = std::move(lines_[i]);
    ++kept;
  }
  lines_.resize(kept);
}

std::string IniDocument::Encoded(std::u16string_view text) const {
  switch (encoding_) {
    case FileEncoding::kUtf8:
      return Utf16ToUtf8(text);
    case FileEncoding::kUtf16Le:
      return TextToUtf16LeBytes(text);
    case FileEncoding::kGbk:
      break;
  }
  return Utf16ToGbk(text);
}

std::string IniDocument::Bytes() const {
  // Only a reserve: edited lines are guessed at two bytes a unit, plus four for a line end.
  std::size_t size = mark_.size();
  for (const auto& line : lines_)
    size += line.bytesSize == 0 ? 2 * line.editedText.size() + 4 : line.bytesSize + 4;
  std::string bytes;
  bytes.reserve(size);
  bytes += mark_;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    // An edited line always gets lineEnd_, even as the last line.
    if (line.bytesSize == 0) {
      bytes += Encoded(line.editedText);
      bytes += lineEnd_;
      continue;
    }
    bytes += BytesOf(line);
    const bool followed = i + 1 < lines_.size();
    // The last line, and any line already ending in LF, is copied as read, so a file with no final
    // line end keeps none.
    if (!followed || EndsWithUnit(BytesOf(line), '\n', encoding_)) continue;
    // The file's last line had no line end and now has lines after it. Half a
    // UTF-16 unit at its end is no character and would shift every line after it;
    // a CR there is the first half of its line end.
    if (encoding_ == FileEncoding::kUtf16Le && (bytes.size() - mark_.size()) % 2 != 0) bytes.pop_back();
    // A trailing CR gets only LF, giving "x\r\n" rather than "x\r\r\n".
    bytes += EndsWithUnit(std::string_view(bytes).substr(mark_.size()), '\r', encoding_) ? Encoded(u"\n")
                                                                                         : lineEnd_;
  }
  return bytes;
}

}  // namespace tockle
