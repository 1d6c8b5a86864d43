// The data file "闹钟数据.INI": our own reader and writer with the profile API's
// key behaviour, the whole-section reader, and whole-file atomic replacement for
// every write. Section names, keys and values are GBK.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ini_document.h"

namespace tockle {

inline constexpr std::u16string_view kDataFileName = u"闹钟数据.INI";

// ReadKey returns at most this many UTF-16 units of a value, as the profile API did.
inline constexpr std::size_t kMaxKeyValueUnits = 4085;

// The file's contents read once, for a series of reads such as the start-up load.
class DataFileSnapshot {
 public:
  explicit DataFileSnapshot(std::u16string text);

  // The section's entry lines ("key=value", trimmed, "[" and "]" removed), in
  // UTF-16 so that parsing never splits a double-byte character.
  std::vector<std::u16string> ReadSectionLines(std::string_view section) const;
  // A missing key or file gives `defaultValue`; a present empty value gives "".
  std::string ReadKey(std::string_view section, std::string_view key, std::string_view defaultValue) const;

 private:
  std::u16string text_;
  IniDocument document_;
};

class DataFile {
 public:
  explicit DataFile(std::u16string path);

  const std::u16string& Path() const { return path_; }

  DataFileSnapshot Snapshot() const;

  // The section's entry lines joined by CR LF; empty when the section is
  // missing or has no entries.
  std::string ReadSection(std::string_view section) const;
  std::string ReadKey(std::string_view section, std::string_view key, std::string_view defaultValue) const;

  // Each write replaces the whole file atomically and reports whether it did;
  // callers keep memory as changed either way.
  bool WriteKey(std::string_view section, std::string_view key, std::string_view value);
  bool DeleteSection(std::string_view section);
  // The section removed and appended anew at the end with keys "0", "1", ... in
  // order, in one rewrite; an empty list leaves it absent.
  bool WriteList(std::string_view section, const std::vector<std::string>& values);

 private:
  std::u16string path_;
};

}  // namespace tockle
