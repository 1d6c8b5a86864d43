// The Windows halves of the core seams under test: code page 936 conversions
// against the table the Linux half passes, and atomic replacement through
// MoveFileExW, with the data file's Chinese name.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "../../unit/core/gbk_text_cases.h"
#include "core/app_data_file.h"
#include "core/data_file.h"
#include "core/file_io.h"
#include "core/gbk_text.h"
#include "core/win_temp_folder.h"

namespace tockle {
namespace {

std::vector<std::wstring> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::wstring> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

TEST(GbkTextWin, ConvertsTheSharedTableLikeLinux) {
  for (const auto& [text, gbk] : test::kGbkCases) {
    EXPECT_EQ(Utf16ToGbk(text), gbk) << Utf16ToUtf8(text);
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
  EXPECT_FALSE(ReadWholeFile(path).has_value());
  EXPECT_FALSE(PathExists(path));
  ASSERT_TRUE(ReplaceFileAtomically(path, "first"));
  ASSERT_TRUE(ReplaceFileAtomically(path, "second\r\n"));
  EXPECT_EQ(ReadWholeFile(path), std::optional<std::string>("second\r\n"));
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::wstring>{L"闹钟数据.INI"});
}

TEST(FileIoWin, AReadOnlyFileIsKept) {
  test::WinTempFolder folder;
  const std::u16string path = folder.File(kDataFileName);
  ASSERT_TRUE(ReplaceFileAtomically(path, "old"));
  SetFileAttributesW(reinterpret_cast<const wchar_t*>(path.c_str()), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(ReplaceFileAtomically(path, "new"));
  EXPECT_EQ(ReadWholeFile(path), std::optional<std::string>("old"));
  EXPECT_EQ(FolderEntries(folder.path()).size(), 1u) << "the temporary file is removed";
}

TEST(DataFileWin, ListsAndKeysRoundTripThroughTheFile) {
  test::WinTempFolder folder;
  DataFile file(folder.File(kDataFileName));
  AppData data;
  AlarmEntry alarm;
  alarm.hour = 7;
  alarm.minute = 30;
  alarm.weekdays = {1, 1, 1, 1, 1, 0, 0};
  alarm.enabled = -1;
  alarm.name = Utf16ToGbk(u"起床亅|乕");
  data.alarms = {alarm};
  SaveAlarms(data, file);
  file.WriteKey(Utf16ToGbk(u"设置"), Utf16ToGbk(u"显示"), "0");

  EXPECT_EQ(ReadWholeFile(file.Path()),
            std::optional<std::string>(
                Utf16ToGbk(u"[闹钟]\r\n0=7时30分|一二三四五|是|起床亅|乕\r\n[设置]\r\n显示=0\r\n")));
  EXPECT_EQ(file.ReadSection(Utf16ToGbk(u"闹钟")), Utf16ToGbk(u"0=7时30分|一二三四五|是|起床亅|乕"));
  EXPECT_EQ(file.ReadKey(Utf16ToGbk(u"设置"), Utf16ToGbk(u"显示"), "1"), "0");
}

}  // namespace
}  // namespace tockle
