// The data file reader and writer: section reading rules, key reads with the
// profile API's defaults, the layout every write leaves, and the one report of
// a write that fails.
#include "core/data_file.h"

#include <gtest/gtest.h>

#include "core/file_helpers.h"
#include "core/gbk_text.h"
#include "temp_folder.h"

namespace tockle {
namespace {

using test::Utf16LeWithMark;

using test::ReadBytes;
using test::WriteBytes;

// Fixture text, section names and keys are passed to DataFile as GBK bytes, so each test string is
// converted once here.
std::string Gbk(std::u16string_view text) { return Utf16ToGbk(text); }

// The real files, except that reads or replacements fail while told to, as a
// file made read-only, a full disk or a lock taken by another program would make them.
class FailingFiles : public FileSystem {
 public:
  // While readsFail is set, every read reports no file contents instead of touching the disk.
  std::optional<std::string> Read(const std::u16string& path) override {
    if (readsFail) return std::nullopt;
    return FileSystem::Read(path);
  }
  // The short-circuit means that while replacesFail is set, the real Replace never runs and the
  // file on disk stays as it was.
  bool Replace(const std::u16string& path, std::string_view contents) override {
    return !replacesFail && FileSystem::Replace(path, contents);
  }
  // Pause does nothing, so any wait DataFile asks for costs no test time.
  void Pause(std::chrono::milliseconds) override {}

  // Public so a test can flip failures on and off between calls on the same DataFile.
  bool readsFail = false;
  bool replacesFail = false;
};

class DataFileTest : public ::testing::Test {
 protected:
  std::filesystem::path FilePath() const { return folder_.path() / "data.ini"; }
  // Built over the default file system and without Open, unlike OpenedFile.
  DataFile File() const { return DataFile(folder_.File(u"data.ini")); }
  // A file opened as at start, over `files_`, counting its failed-write reports.
  DataFile OpenedFile() {
    DataFile file(folder_.File(u"data.ini"), files_);
    file.Open();
    // The callback is set after Open, so nothing Open itself does is counted in reports_.
    file.ReportFirstFailedWrite([this] { ++reports_; });
    return file;
  }

  // The declared default file system in use, as the test sets failures on it between calls.
  FailingFiles files_;
  int reports_ = 0;

  test::TempFolder folder_;
};

// Header matching ignores ASCII case but not leading spaces. Entry lines are trimmed, and lines
// without '=' are dropped. A section ends at the next line that starts with '[', even a repeat of
// the same header, but not at a value in brackets. LF or CRLF ends a line, while a lone CR does
// not. Lines come back joined by CRLF. Files with a UTF-8 or UTF-16LE mark are read as GBK. The
// last case checks that GBK trail bytes equal to '[', ']' and '|' are not taken for those
// characters.
TEST_F(DataFileTest, ReadSectionFollowsItsLineRules) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u16string section;
    std::u16string expected;
  };
  const Case cases[] = {
      {"plain", Gbk(u"[设置]\r\n0=1\r\n[闹钟]\r\n0=a\r\n1=b\r\n[秒表]\r\n0=5\r\n"), u"闹钟", u"0=a\r\n1=b"},
      {"ASCII case ignored", Gbk(u"[Abc]\r\nk=v\r\n"), u"aBC", u"k=v"},
      {"header compared untrimmed", Gbk(u" [闹钟]\r\n0=a\r\n"), u"闹钟", u""},
      {"trims, keeps brackets, skips lines without =",
       Gbk(u"[闹钟]\r\n   \r\n  0=[重要]  \r\nno equals\r\n1=x\r\n"), u"闹钟", u"0=[重要]\r\n1=x"},
      {"ends at the next header", Gbk(u"[闹钟]\r\n0=a\r\n[闹钟]\r\n1=b\r\n"), u"闹钟", u"0=a"},
      {"a value in brackets is no header", Gbk(u"[闹钟]\r\n0=[a]\r\n1=b\r\n"), u"闹钟", u"0=[a]\r\n1=b"},
      {"LF alone ends a line too", Gbk(u"[闹钟]\n0=a\n1=b\n"), u"闹钟", u"0=a\r\n1=b"},
      {"mixed line ends", Gbk(u"[设置]\r\n0=1\n[闹钟]\n0=a\r\n1=b\n2=c"), u"闹钟", u"0=a\r\n1=b\r\n2=c"},
      {"a CR alone ends no line", Gbk(u"[闹钟]\r0=a\r\n"), u"闹钟", u""},
      {"missing section", Gbk(u"[设置]\r\n0=1\r\n"), u"闹钟", u""},
      {"UTF-8 mark", "\xEF\xBB\xBF" + Utf16ToUtf8(u"[闹钟]\r\n0=起床\r\n"), u"闹钟", u"0=起床"},
      {"UTF-16LE mark", Utf16LeWithMark(u"[闹钟]\r\n0=起床\r\n"), u"闹钟", u"0=起床"},
      {"trail bytes 5B 5D 7C survive", Gbk(u"[闹钟]\r\n0=乕乚亅\r\n"), u"闹钟", u"0=乕乚亅"},
  };
  for (const auto& c : cases) {
    WriteBytes(FilePath(), c.bytes);
    // Each case rewrites the file and reads through a fresh DataFile, so nothing carries over
    // between cases.
    EXPECT_EQ(File().ReadSection(Gbk(c.section)), Gbk(c.expected)) << c.what;
  }
}

TEST_F(DataFileTest, MissingFileReadsAsEmpty) {
  EXPECT_EQ(File().ReadSection(Gbk(u"闹钟")), "");
  EXPECT_EQ(File().ReadKey(Gbk(u"设置"), "0", "dflt"), "dflt");
}

// A key that is present but empty returns empty, not the default. Values longer than
// kMaxKeyValueUnits are cut to that length, so the 5000 a's come back shortened.
TEST_F(DataFileTest, ReadKeyGivesTheDefaultOnlyForAMissingKey) {
  const std::string longValue(5000, 'a');
  WriteBytes(FilePath(), Gbk(u"[设置]\n显示=\n  X =  12  \nlong=") + longValue + "\n[other]\nY=3\n");
  struct Case {
    std::u16string key;
    std::string expected;
  };
  const Case cases[] = {
      {u"显示", ""},   // present and empty: not the default
      {u"x", "12"},    // trimmed, ASCII case ignored, LF-only lines
      {u"Y", "dflt"},  // in another section
      {u"long", std::string(kMaxKeyValueUnits, 'a')},
  };
  for (const auto& c : cases) EXPECT_EQ(File().ReadKey(Gbk(u"设置"), Gbk(c.key), "dflt"), c.expected);
}

// A marked UTF-8 file is handed back as GBK bytes, the same form a GBK file gives.
TEST_F(DataFileTest, ReadKeyConvertsAFileWithAByteOrderMark) {
  WriteBytes(FilePath(), "\xEF\xBB\xBF" + Utf16ToUtf8(u"[设置]\r\n0=1|在所有窗口前面\r\n"));
  EXPECT_EQ(File().ReadKey(Gbk(u"设置"), "0", ""), Gbk(u"1|在所有窗口前面"));
}

// Writes change only the lines they own. A key is replaced where it stands, and a new key goes
// after the section's last entry, before any blank line. A list replaces its entries in place,
// numbered from 0. An empty list removes its section unless non-entry lines remain. A value's CR
// and LF each become a space. A delete removes every copy of the section, ignoring ASCII case.
TEST_F(DataFileTest, WritesKeepTheLayoutUsersKnow) {
  struct Case {
    const char* what;
    std::u16string before;
    std::function<void(DataFile&)> write;
    std::u16string after;
  };
  const Case cases[] = {
      {"first write creates file and section", u"",
       [](DataFile& f) { f.WriteKey(Gbk(u"设置"), Gbk(u"显示"), "1"); }, u"[设置]\r\n显示=1\r\n"},
      {"a key is replaced in place", u"[设置]\r\n显示=1\r\n区域=2\r\n[闹钟]\r\n0=a\r\n",
       [](DataFile& f) { f.WriteKey(Gbk(u"设置"), Gbk(u"显示"), "0"); },
       u"[设置]\r\n显示=0\r\n区域=2\r\n[闹钟]\r\n0=a\r\n"},
      {"a new key goes after the section's last entry", u"[设置]\r\n显示=1\r\n\r\n[闹钟]\r\n0=a\r\n",
       [](DataFile& f) { f.WriteKey(Gbk(u"设置"), "X", "5"); },
       u"[设置]\r\n显示=1\r\nX=5\r\n\r\n[闹钟]\r\n0=a\r\n"},
      {"a list is rewritten where it stands", u"[闹钟]\r\n0=a\r\n1=b\r\n[设置]\r\n显示=1\r\n",
       [](DataFile& f) {
         f.WriteList(Gbk(u"闹钟"), {u"x", u"y", u"z"}, test::kPlainList);
       },
       u"[闹钟]\r\n0=x\r\n1=y\r\n2=z\r\n[设置]\r\n显示=1\r\n"},
      {"a header with text after its ] ends the list, as key reads see it",
       u"[闹钟]\r\n0=a\r\n[设置] ;mine=1\r\n显示=1\r\n",
       [](DataFile& f) {
         f.WriteList(Gbk(u"闹钟"), {u"x", u"y"}, test::kPlainList);
       },
       u"[闹钟]\r\n0=x\r\n1=y\r\n[设置] ;mine=1\r\n显示=1\r\n"},
      {"an empty list leaves no section", u"[闹钟]\r\n0=a\r\n\r\n[设置]\r\n显示=1\r\n",
       [](DataFile& f) { f.WriteList(Gbk(u"闹钟"), {}, test::kPlainList); }, u"[设置]\r\n显示=1\r\n"},
      {"an empty list keeps the user's lines of its section", u"[闹钟]\r\n;mine\r\n0=a\r\n[设置]\r\n",
       [](DataFile& f) { f.WriteList(Gbk(u"闹钟"), {}, test::kPlainList); },
       u"[闹钟]\r\n;mine\r\n[设置]\r\n"},
      {"a line break in a value opens no section", u"",
       [](DataFile& f) { f.WriteList(Gbk(u"闹钟"), {u"a\r\n[设置]"}, test::kPlainList); },
       u"[闹钟]\r\n0=a  [设置]\r\n"},
      {"delete takes every copy of the section", u"[a]\r\nk=1\r\n[b]\r\nk=2\r\n[A]\r\nk=3\r\n",
       [](DataFile& f) { f.DeleteSection("a"); }, u"[b]\r\nk=2\r\n"},
      {"LF lines stay LF and new lines follow them", u"[设置]\n显示=1\n",
       [](DataFile& f) { f.WriteKey(Gbk(u"设置"), "H", "9"); }, u"[设置]\n显示=1\nH=9\n"},
      {"new lines end as the first line does", u"[设置]\r\n显示=1\n[闹钟]\n0=a\n",
       [](DataFile& f) {
         // New lines take the line end of the file's first line (CRLF), even inside a section
         // whose own lines end in LF.
         f.WriteList(Gbk(u"闹钟"), {u"b", u"c"}, test::kPlainList);
       },
       u"[设置]\r\n显示=1\n[闹钟]\n0=b\r\n1=c\r\n"},
      {"a key set to the value it holds keeps its spelling", u"[设置]\r\n 显示 = 1 \r\n",
       [](DataFile& f) { f.WriteKey(Gbk(u"设置"), Gbk(u"显示"), "1"); }, u"[设置]\r\n 显示 = 1 \r\n"},
      {"a changed key keeps the name as spelled", u"[设置]\r\n 显示 = 1 \r\n",
       [](DataFile& f) { f.WriteKey(Gbk(u"设置"), Gbk(u"显示"), "0"); }, u"[设置]\r\n显示=0\r\n"},
      {"a last line without its line end gets one before new lines", u"[设置]\r\n显示=1",
       [](DataFile& f) { f.WriteList(Gbk(u"闹钟"), {u"a"}, test::kPlainList); },
       u"[设置]\r\n显示=1\r\n[闹钟]\r\n0=a\r\n"},
      {"a last line cut after its CR gets the LF", u"[设置]\r\n显示=1\r",
       [](DataFile& f) { f.WriteList(Gbk(u"闹钟"), {u"a"}, test::kPlainList); },
       u"[设置]\r\n显示=1\r\n[闹钟]\r\n0=a\r\n"},
  };
  // The file is removed first, so an empty "before" means no file at all rather than an empty one.
  for (const auto& c : cases) {
    std::filesystem::remove(FilePath());
    if (!c.before.empty()) WriteBytes(FilePath(), Gbk(c.before));
    DataFile file = File();
    c.write(file);
    EXPECT_EQ(ReadBytes(FilePath()), Gbk(c.after)) << c.what;
  }
}

// Only the touched lines change. The file keeps its UTF-16LE or UTF-8 mark, characters outside GBK
// survive, and bytes that are not valid GBK are kept as they are. A UTF-16LE file ending in half a
// unit loses that byte, and its last line gets a line end before the new section.
TEST_F(DataFileTest, AWriteKeepsTheFilesEncodingAndEveryUntouchedByte) {
  // Outside GBK: a Korean name and a character beyond the BMP.
  const std::u16string foreign = u"김민준\U0001F600";
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"UTF-16LE with its mark", Utf16LeWithMark(u"[设置]\r\n显示=1\r\n[生日]\r\n0=" + foreign + u"\r\n"),
       Utf16LeWithMark(u"[设置]\r\n显示=1\r\nX=5\r\n[生日]\r\n0=" + foreign + u"\r\n")},
      {"UTF-8 with its mark, LF lines",
       "\xEF\xBB\xBF" + Utf16ToUtf8(u"[设置]\n显示=1\n[生日]\n0=" + foreign + u"\n"),
       "\xEF\xBB\xBF" + Utf16ToUtf8(u"[设置]\n显示=1\nX=5\n[生日]\n0=" + foreign + u"\n")},
      {"GBK with bytes that are no GBK, last line unended",
       Gbk(u"[设置]\r\n显示=1\r\n[生日]\r\n0=") + "\xFF\x81\r\n1=\x81",
       Gbk(u"[设置]\r\n显示=1\r\nX=5\r\n[生日]\r\n0=") + "\xFF\x81\r\n1=\x81"},
      {"UTF-16LE whose last unit is cut in half", Utf16LeWithMark(u"[生日]\r\n0=a") + "b",
       Utf16LeWithMark(u"[生日]\r\n0=a\r\n[设置]\r\nX=5\r\n")},
  };
  for (const auto& c : cases) {
    WriteBytes(FilePath(), c.before);
    EXPECT_TRUE(File().WriteKey(Gbk(u"设置"), "X", "5")) << c.what;
    EXPECT_EQ(ReadBytes(FilePath()), c.after) << c.what;
  }
}

// A write that changes nothing never replaces the file, so it succeeds even while the file is
// read-only, and an empty list on a missing file creates no file. Only the real change to 0 fails.
TEST_F(DataFileTest, AWriteThatChangesNothingLeavesTheFileAlone) {
  WriteBytes(FilePath(), Gbk(u"[设置]\r\n显示=1\r\n"));
  std::filesystem::permissions(FilePath(), std::filesystem::perms::owner_read);
  EXPECT_TRUE(File().WriteKey(Gbk(u"设置"), Gbk(u"显示"), "1"));
  EXPECT_TRUE(File().DeleteSection(Gbk(u"闹钟")));
  EXPECT_FALSE(File().WriteKey(Gbk(u"设置"), Gbk(u"显示"), "0")) << "a real change meets the read-only file";
  std::filesystem::remove(FilePath());
  EXPECT_TRUE(File().WriteList(Gbk(u"闹钟"), {}, test::kPlainList));
  EXPECT_FALSE(std::filesystem::exists(FilePath())) << "no empty file is made";
}

// A write fails and is reported once when the replacement fails, and also when the file cannot be
// re-read before writing. Writing the value already there succeeds without a report even though
// replacements would fail. The file's bytes stay unchanged in every case.
TEST_F(DataFileTest, AWriteThatDoesNotReachTheFileIsReported) {
  const std::string stored = Gbk(u"[设置]\r\n显示=1\r\n");
  struct Case {
    const char* what;
    bool readsFail;
    bool replacesFail;
    std::string value;
    bool written;
  };
  const Case cases[] = {
      {"the replacement fails", false, true, "0", false},
      {"the file became unreadable", true, false, "0", false},
      {"the value is already there", false, true, "1", true},
  };
  for (const auto& c : cases) {
    WriteBytes(FilePath(), stored);
    reports_ = 0;
    DataFile file = OpenedFile();
    files_.readsFail = c.readsFail;
    files_.replacesFail = c.replacesFail;
    EXPECT_EQ(file.WriteKey(Gbk(u"设置"), Gbk(u"显示"), c.value), c.written) << c.what;
    EXPECT_EQ(reports_, c.written ? 0 : 1) << c.what;
    // The flags are cleared before the next case opens a new file over files_.
    files_ = FailingFiles();
    EXPECT_EQ(ReadBytes(FilePath()), stored) << c.what;
  }
}

// Reports are once per object. The first failure is reported, and later failures, whether in reads
// or replacements, are silent. Successful writes still go through after failures.
TEST_F(DataFileTest, OnlyTheFirstFailedWriteIsReportedAndLaterSavesStillWrite) {
  WriteBytes(FilePath(), Gbk(u"[设置]\r\n显示=1\r\n"));
  DataFile file = OpenedFile();
  files_.replacesFail = true;
  EXPECT_FALSE(file.WriteKey(Gbk(u"设置"), Gbk(u"显示"), "0"));
  EXPECT_FALSE(file.WriteList(Gbk(u"闹钟"), {u"7时30分||是|起床"}, test::kPlainList));
  files_.replacesFail = false;
  files_.readsFail = true;
  EXPECT_FALSE(file.DeleteSection(Gbk(u"设置")));
  EXPECT_EQ(reports_, 1);

  files_.readsFail = false;
  EXPECT_TRUE(file.WriteKey(Gbk(u"设置"), Gbk(u"显示"), "0"));
  EXPECT_TRUE(file.WriteList(Gbk(u"闹钟"), {u"7时30分||是|起床"}, test::kPlainList));
  // The failed write and list earlier left no trace, so the file holds exactly what the two later
  // writes produced.
  EXPECT_EQ(ReadBytes(FilePath()), Gbk(u"[设置]\r\n显示=0\r\n[闹钟]\r\n0=7时30分||是|起床\r\n"));
  files_.replacesFail = true;
  EXPECT_FALSE(file.WriteKey(Gbk(u"设置"), Gbk(u"显示"), "1"));
  EXPECT_EQ(reports_, 1) << "one report for the life of the object";
}

// When Open cannot read an existing file, the object refuses writes from then on, even after reads
// work again. These refusals are not reported, and the stored bytes stay untouched.
TEST_F(DataFileTest, WritesRefusedSinceTheStartAreNotReportedAgain) {
  const std::string stored = Gbk(u"[设置]\r\n显示=1\r\n");
  WriteBytes(FilePath(), stored);
  files_.readsFail = true;
  DataFile file = OpenedFile();
  ASSERT_TRUE(file.WritesRefused());
  files_.readsFail = false;
  EXPECT_FALSE(file.WriteKey(Gbk(u"设置"), Gbk(u"显示"), "0"));
  EXPECT_FALSE(file.WriteList(Gbk(u"闹钟"), {}, test::kPlainList));
  EXPECT_EQ(reports_, 0);
  EXPECT_EQ(ReadBytes(FilePath()), stored);
}

}  // namespace
}  // namespace tockle
