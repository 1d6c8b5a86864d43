// The data file's lines, with the lookups and edits the profile API offers: keys
// found by section and name, a key set in place or appended to its section,
// sections removed or appended at the end. Every line keeps the bytes it was read
// with until an edit replaces it, so a write changes only the lines it must.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tockle {

// GBK unless the file starts with a UTF-8 or UTF-16LE byte-order mark.
enum class FileEncoding { kGbk, kUtf8, kUtf16Le };

FileEncoding EncodingOf(std::string_view bytes);

// The name of a section header line as the profile API reads it: "[" after any
// blanks, the name up to the first "]", whatever follows ignored. Nothing for any
// other line. Every reader and writer of sections uses this one rule.
std::optional<std::u16string_view> SectionHeaderName(std::u16string_view line);
// Section and key names compare without ASCII case.
bool SameIniName(std::u16string_view a, std::u16string_view b);

class IniDocument {
 public:
  // Lines end at LF, with or without CR before it, as the profile API reads them.
  explicit IniDocument(std::string_view bytes);

  FileEncoding Encoding() const { return encoding_; }
  std::size_t LineCount() const { return lines_.size(); }
  // A line's text without its line end, decoded from the file's encoding.
  std::u16string_view LineText(std::size_t index) const;

  // The trimmed value of the first matching key; names compare without ASCII case.
  std::optional<std::u16string> FindValue(std::u16string_view section, std::u16string_view key) const;

  // A key that already holds the value keeps its line as it is.
  void SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  void RemoveSection(std::u16string_view section);
  // `entryLines` holds "key=value" lines separated by LF.
  void AppendSection(std::u16string_view section, std::u16string_view entryLines);

  // Line edits by index, for a writer that knows which lines it means to change.
  void ReplaceLine(std::size_t index, std::u16string text);
  void InsertLines(std::size_t at, std::vector<std::u16string> texts);
  // `indexes` ascending.
  void RemoveLines(const std::vector<std::size_t>& indexes);

  // The byte-order mark and every untouched line as they were read; new and
  // changed lines in the file's encoding, ending as the file's first line does
  // (CR LF in a new file).
  std::string Bytes() const;

 private:
  // A line as read points into the file's bytes and their decoded text, so that
  // reading a file costs no allocation per line; a line an edit made holds its text.
  struct Line {
    std::size_t textStart = 0;
    std::size_t textSize = 0;
    std::size_t bytesStart = 0;
    std::size_t bytesSize = 0;  // with the line end; 0 for a line an edit made
    std::u16string editedText;
  };
  static Line EditedLine(std::u16string text);
  std::u16string_view TextOf(const Line& line) const;
  std::string_view BytesOf(const Line& line) const;
  // Index of each section's header line and of the line after its last entry.
  struct SectionSpan {
    std::size_t header;
    std::size_t end;
  };
  std::vector<SectionSpan> SectionsNamed(std::u16string_view section) const;
  std::string Encoded(std::u16string_view text) const;

  FileEncoding encoding_ = FileEncoding::kGbk;
  std::string mark_;
  std::string lineEnd_;
  std::string bytes_;
  std::u16string text_;
  std::vector<Line> lines_;
};

}  // namespace tockle
