// The data file "闹钟数据.INI": our own reader and writer with the profile API's
// key behaviour, the whole-section reader, and whole-file atomic replacement for
// every write. Section names, keys and single values are GBK; list values are UTF-16.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_io.h"
#include "core/ini_document.h"
#include "core/list_section.h"

namespace tockle {

inline constexpr std::u16string_view kDataFileName = u"闹钟数据.INI";

// ReadKey returns at most this many UTF-16 units of a value, as the profile API did.
inline constexpr std::size_t kMaxKeyValueUnits = 4085;

// A run that cannot read an existing file at start tries this often, this far apart.
inline constexpr int kStartReadAttempts = 20;
inline constexpr std::chrono::milliseconds kStartReadPause{100};

// The file's contents read once, for a series of reads such as the start-up load.
class DataFileSnapshot {
 public:
  // The file's bytes, in any of the encodings IniDocument reads.
  explicit DataFileSnapshot(std::string_view bytes);

  // The section's lines with "=" in them ("key=value", trimmed), in UTF-16 so
  // that parsing never splits a double-byte character.
  std::vector<std::u16string> ReadSectionLines(std::string_view section) const;
  // A missing key or file gives `defaultValue`; a present empty value gives "".
  std::string ReadKey(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  FileEncoding Encoding() const { return document_.Encoding(); }

 private:
  IniDocument document_;
};

class DataFile {
 public:
  // `files` outlives this object.
  explicit DataFile(std::u16string path, FileSystem& files = SystemFiles());

  const std::u16string& Path() const { return path_; }

  // The start of a run: removes the temporary files of saves that died with an
  // earlier process, then reads the file, trying again for a while when it exists
  // but cannot be read (a backup or a virus scanner may hold it for a moment).
  // When it stays unreadable the run gets empty contents and every write of this
  // object is refused: a save would put the defaults over the user's data.
  DataFileSnapshot Open();
  bool WritesRefused() const { return writesRefused_; }

  DataFileSnapshot Snapshot() const;

  // The section's entry lines joined by CR LF; empty when the section is
  // missing or has no entries.
  std::string ReadSection(std::string_view section) const;
  std::string ReadKey(std::string_view section, std::string_view key, std::string_view defaultValue) const;

  // Each write replaces the whole file atomically and reports whether the file
  // now holds the change; callers keep memory as changed either way. Lines the
  // write does not touch keep their bytes, and the file keeps its encoding.
  // The first write that fails (the file became unreadable, or could not be
  // replaced: read-only, disk full) calls `report` once for the life of this
  // object, so the user hears of unsaved changes without a box at every save.
  // Writes refused since Open are not reported here: the start already said so.
  void ReportFirstFailedWrite(std::function<void()> report) { reportFailedWrite_ = std::move(report); }

  bool WriteKey(std::string_view section, std::string_view key, std::string_view value);
  bool DeleteSection(std::string_view section);
  // Keys "0", "1", ... in list order, in one rewrite that changes only the
  // entry lines whose key or value changed (see RewriteListSection).
  bool WriteList(std::string_view section, const std::vector<std::u16string>& values,
                 const ListSyntax& syntax);

  // The encoding the file keeps its text in; GBK for a file not yet made.
  FileEncoding Encoding() const;

 private:
  template <typename Change>
  bool Edit(Change change);
  bool WriteFailed();
  void RemoveLeftoverTemporaryFiles();

  std::u16string path_;
  FileSystem* files_;
  bool writesRefused_ = false;
  std::function<void()> reportFailedWrite_;
  bool failedWriteReported_ = false;
};

}  // namespace tockle
