// The Windows halves of the core seams under test: code page 936 conversions
// against the table the Linux half passes, and atomic replacement through
// MoveFileExW, with the data file's Chinese name.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../unit/core/gbk_text_cases.h"
#include "core/data_file.h"
#include "core/file_io.h"
#include "core/gbk_text.h"
#include "core/win_temp_folder.h"

namespace tockle {
namespace {

// Names come in directory order, so a caller comparing more than one name sorts them first.
std::vector<std::wstring> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::wstring> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

TEST(GbkTextWin, ConvertsTheSharedTableLikeLinux) {
  for (const auto& [text, gbk] : test::kGbkCases) {
    EXPECT_EQ(Utf16ToGbk(text), gbk) << Utf16ToUtf8(text);
    // Only cases whose GBK holds no '?' are converted back, because a '?' there need not come from
    // a '?' in the text.
    if (gbk.find('?') == std::string_view::npos) {
      EXPECT_EQ(GbkToUtf16(gbk), text) << Utf16ToUtf8(text);
    }
  }
}

TEST(GbkTextWin, NonGbkBytesNeverSwallowTheNextCharacter) {
  for (const auto& [gbk, text] : test::kBrokenGbkCases) EXPECT_EQ(GbkToUtf16(gbk), text);
}

TEST(GbkTextWin, IgnoresTheAnsiCodePage) {
  // Under Wine the ANSI code page follows LANG; the conversion must not.
  EXPECT_EQ(Utf16ToGbk(u"闹钟"), "\xC4\xD6\xD6\xD3") << "ANSI code page " << GetACP();
}

TEST(FileIoWin, ReplacesAFileWithAChineseNameAndLeavesNoTemporary) {
  test::WinTempFolder folder;
  const std::u16string path = folder.File(kDataFileName);
  // Before the first save the file neither reads nor exists.
  EXPECT_FALSE(ReadWholeFile(path).has_value());
  EXPECT_FALSE(PathExists(path));
  ASSERT_TRUE(ReplaceFileAtomically(path, "first"));
  ASSERT_TRUE(ReplaceFileAtomically(path, "second\r\n"));
  EXPECT_EQ(ReadWholeFile(path), std::optional<std::string>("second\r\n"));
  // Two replacements leave one entry: the data file under its Chinese name, with no temporary left
  // beside it.
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::wstring>{L"闹钟数据.INI"});
}

TEST(FileIoWin, AReadOnlyFileIsKept) {
  test::WinTempFolder folder;
  const std::u16string path = folder.File(kDataFileName);
  ASSERT_TRUE(ReplaceFileAtomically(path, "old"));
  // The read-only attribute makes the replacement fail. WinTempFolder clears such attributes
  // before removing the folder.
  SetFileAttributesW(reinterpret_cast<const wchar_t*>(path.c_str()), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(ReplaceFileAtomically(path, "new"));
  EXPECT_EQ(ReadWholeFile(path), std::optional<std::string>("old"));
  EXPECT_EQ(FolderEntries(folder.path()).size(), 1u) << "the temporary file is removed";
}

TEST(FileIoWin, TheNextStartRemovesOnlyTheTemporaryFilesOfEndedProcesses) {
  test::WinTempFolder folder;
  const std::u16string path = folder.File(kDataFileName);
  constexpr uint32_t kNoSuchProcess = 0xFFFFFFF0u;  // process ids are multiples of 4, and this is far out
  ASSERT_TRUE(IsProcessRunning(GetCurrentProcessId()));
  ASSERT_FALSE(IsProcessRunning(kNoSuchProcess));
  ASSERT_TRUE(ReplaceFileAtomically(path, "data"));
  // Temporaries are named after the data file and a process id, as the expected list below shows.
  ASSERT_TRUE(ReplaceFileAtomically(TemporaryPathFor(path, GetCurrentProcessId()), "a save under way"));
  ASSERT_TRUE(ReplaceFileAtomically(TemporaryPathFor(path, kNoSuchProcess), "left by a save that died"));

  // Opening the data file is what removes the temporary of the process that is not running; the
  // current process's temporary stays.
  DataFile(path).Open();
  auto names = FolderEntries(folder.path());
  // Directory order is not fixed, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::wstring>{L"闹钟数据.INI",
                                       L"闹钟数据.INI." + std::to_wstring(GetCurrentProcessId()) + L".tmp"}));
}

TEST(DataFileWin, AUtf16FileKeepsItsEncodingAndItsUntouchedLines) {
  test::WinTempFolder folder;
  const std::u16string path = folder.File(kDataFileName);
  const std::u16string birthday = u"[生日]\r\n0=김민준|公历|1990年1月2日0时0分|提前1天提醒\r\n";
  const auto utf16 = [](std::u16string_view text) {
    // The UTF-16 byte-order mark FF FE, then the text's raw two-byte units.
    return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  };
  ASSERT_TRUE(ReplaceFileAtomically(path, utf16(u"[设置]\r\n显示=1\r\n" + birthday)));
  DataFile file(path);
  EXPECT_TRUE(file.WriteKey(Utf16ToGbk(u"设置"), Utf16ToGbk(u"显示"), "0"));
  // Only the changed value differs: the file keeps its byte-order mark and the birthday section
  // byte for byte.
  EXPECT_EQ(ReadWholeFile(path), utf16(u"[设置]\r\n显示=0\r\n" + birthday));
}

}  // namespace
}  // namespace tockle
