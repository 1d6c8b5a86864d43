// The list saves through the Windows file seam: GBK sections written beside a
// key, and read back as the file holds them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/data_file.h"
#include "core/gbk_text.h"
#include "core/win_temp_folder.h"
#include "store/app_data_file.h"

namespace tockle {
namespace {

TEST(DataFileWin, ListsAndKeysRoundTripThroughTheFile) {
  test::WinTempFolder folder;
  DataFile file(folder.File(kDataFileName));
  AppData data;
  AlarmEntry alarm;
  alarm.hour = 7;
  alarm.minute = 30;
  alarm.weekdays = {1, 1, 1, 1, 1, 0, 0};
  alarm.enabled = -1;
  alarm.name = u"起床亅|乕";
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
