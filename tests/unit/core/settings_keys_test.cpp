// The settings section's keys: the exact bytes each write leaves in the file,
// and what each read makes of stored, missing and odd values.
#include "core/settings_keys.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/file_helpers.h"
#include "core/gbk_text.h"
#include "temp_folder.h"

namespace tockle {
namespace {

// Tests spell file contents in UTF-16 and compare them as GBK bytes, which is what the writes
// leave in the file.
std::string Gbk(std::u16string_view text) { return Utf16ToGbk(text); }

struct SettingsKeys : ::testing::Test {
  // Writes the section header and the given lines straight to d.ini, bypassing DataFile. It then
  // reads the file back through the code under test as a snapshot.
  DataFileSnapshot Stored(std::u16string_view lines) {
    test::WriteBytes(folder.path() / "d.ini", Gbk(u"[设置]\r\n") + Gbk(lines));
    return file.Snapshot();
  }
  std::string FileText() const { return test::ReadBytes(folder.path() / "d.ini"); }

  test::TempFolder folder;
  // Declared after folder so that it is built from the folder's path, because members are
  // initialised in declaration order.
  DataFile file{folder.File(u"d.ini")};
};

TEST_F(SettingsKeys, EachWriteLeavesItsKeyUnderItsName) {
  const struct {
    const char* what;
    std::function<void(DataFile&)> write;
    std::u16string lines;
  } cases[] = {
      {"option", [](DataFile& f) { WriteOptionText(f, 5, Gbk(u"1|点关闭按钮为隐藏")); },
       u"5=1|点关闭按钮为隐藏\r\n"},
      {"shown", [](DataFile& f) { WriteWindowShown(f, false); }, u"显示=0\r\n"},
      {"page", [](DataFile& f) { WriteLastPage(f, 4); }, u"区域=4\r\n"},
      {"stopwatch", [](DataFile& f) { WriteStopwatchMark(f, 4294967295u); }, u"秒表=4294967295\r\n"},
      {"placement", [](DataFile& f) { WritePlacement(f, -8, 120, 450); }, u"X=-8\r\nY=120\r\nH=450\r\n"},
  };
  // The file is removed before each row. Each write then starts from no file, and the expected
  // text is the header plus that row's lines alone.
  for (const auto& row : cases) {
    std::filesystem::remove(folder.path() / "d.ini");
    row.write(file);
    EXPECT_EQ(FileText(), Gbk(u"[设置]\r\n") + Gbk(row.lines)) << row.what;
  }
}

TEST_F(SettingsKeys, MissingKeysReadAsTheirDefaults) {
  const DataFileSnapshot empty = Stored(u"");
  EXPECT_EQ(ReadOptionText(empty, 2, "fallback"), "fallback");
  EXPECT_TRUE(ReadWindowShown(empty));
  EXPECT_EQ(ReadLastPage(empty), 0);
  EXPECT_FALSE(ReadStopwatchRunning(empty));
  EXPECT_EQ(ReadPlacement(empty, PlacementKey::kLeft, 1720), 1720);
  EXPECT_EQ(ReadPlacement(empty, PlacementKey::kHeight, 300), 300);
}

// In these cases each value is read by its leading number. A blank before the digits is skipped
// and text after them ignored, a non-number gives 0, and a value past the int range is held at
// 2147483647.
TEST_F(SettingsKeys, StoredValuesReadByTheirLeadingNumber) {
  const DataFileSnapshot stored =
      Stored(u"0=\r\n显示= 1 窗口\r\n区域=3页\r\n秒表=-5\r\nX=abc\r\nY=-40\r\nH=99999999999\r\n");
  EXPECT_EQ(ReadOptionText(stored, 0, "fallback"), "") << "a present empty value stays empty";
  EXPECT_TRUE(ReadWindowShown(stored));
  EXPECT_EQ(ReadLastPage(stored), 3);
  // A stopwatch value of -5 reads as running, while 0 reads as stopped.
  EXPECT_TRUE(ReadStopwatchRunning(stored));
  EXPECT_EQ(ReadPlacement(stored, PlacementKey::kLeft, 7), 0);
  EXPECT_EQ(ReadPlacement(stored, PlacementKey::kTop, 7), -40);
  EXPECT_EQ(ReadPlacement(stored, PlacementKey::kHeight, 7), 2147483647);

  // The shown key counts as shown only for exactly 1. Both 2 and an empty value read as hidden,
  // unlike a missing key, which reads as shown.
  EXPECT_FALSE(ReadWindowShown(Stored(u"显示=2\r\n"))) << "only 1 means shown";
  EXPECT_FALSE(ReadWindowShown(Stored(u"显示=\r\n")));
  EXPECT_FALSE(ReadStopwatchRunning(Stored(u"秒表=0\r\n")));
}

}  // namespace
}  // namespace tockle
