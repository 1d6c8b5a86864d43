// A list section as the loader reads it and as a save rewrites it: the lines
// that hold entries are the list's, every other line of the section (comments,
// blank lines, lines no entry can be read from) belongs to the user and keeps
// its place and bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ini_document.h"

namespace tockle {

// How one list's lines read. Both take an entry line, trimmed: "key=value".
struct ListSyntax {
  bool (*holdsEntry)(std::u16string_view line);
  // The value the line's entry would be written with anew.
  std::u16string (*valueWrittenFor)(std::u16string_view line);
};

struct ListSectionLines {
  std::size_t header = 0;
  std::vector<std::size_t> candidates;  // lines with "=": the entry lines, if the syntax agrees
  std::size_t contentEnd = 0;           // after the section's last line that is not blank
};

// The first section of that name, matched as the loader always has: the header
// line untrimmed, ASCII letters in any case. It ends at the next line that starts
// with "[" and ends with "]".
std::optional<ListSectionLines> FindListSection(const IniDocument& document, std::u16string_view section);

// A line of the section trimmed of spaces.
std::u16string_view EntryLineText(std::u16string_view line);

// Keys "0", "1", ... in list order. The entry lines are filled in the order they
// stand: one that already reads as the value it gets keeps its bytes, or its
// value text when only its key moves; lines left over go, new ones follow the
// last entry. An empty list takes the section away unless lines of the user's
// stay in it; a missing section is appended at the end of the file.
void RewriteListSection(IniDocument& document, std::u16string_view section,
                        const std::vector<std::u16string>& values, const ListSyntax& syntax);

}  // namespace tockle
