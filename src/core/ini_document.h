// The data file's text as lines, with the lookups and edits the profile API
// offers: keys found by section and name, a key set in place or appended to its
// section, sections removed or appended at the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tockle {

class IniDocument {
 public:
  // Lines end at LF, with or without CR before it, as the profile API reads them.
  explicit IniDocument(std::u16string_view text);

  // The trimmed value of the first matching key; names compare without ASCII case.
  std::optional<std::u16string> FindValue(std::u16string_view section, std::u16string_view key) const;

  void SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  void RemoveSection(std::u16string_view section);
  // `entryLines` holds "key=value" lines separated by LF.
  void AppendSection(std::u16string_view section, std::u16string_view entryLines);

  // Every line ends in CR LF.
  std::u16string Text() const;

 private:
  // Index of each section's header line and of the line after its last entry.
  struct SectionSpan {
    std::size_t header;
    std::size_t end;
  };
  std::vector<SectionSpan> SectionsNamed(std::u16string_view section) const;

  std::vector<std::u16string> lines_;
};

// The file's bytes as GBK text: a UTF-8 or UTF-16LE byte-order mark is dropped
// and the rest converted.
std::string DataFileBytesToGbk(std::string_view bytes);

}  // namespace tockle
