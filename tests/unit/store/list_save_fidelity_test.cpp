// A hand-kept data file through load, one list save and a reload: every line
// the save does not mean to change stays byte for byte where it was, and every
// name comes back as the file held it, in each of the three encodings.
#include <gtest/gtest.h>

#include "core/fakes.h"
#include "core/file_helpers.h"
#include "core/gbk_text.h"
#include "core/record_printers.h"
#include "fake_clock.h"
#include "store/app_data_file.h"
#include "temp_folder.h"

namespace tockle {
namespace {

using test::Utf16LeWithMark;

using test::ReadBytes;
using test::WriteBytes;

// Names the file's encoding can hold: the GBK file has no 𠮷 and no emoji.
struct Names {
  std::u16string early;
  std::u16string sleep;
  std::u16string mother;
};

// A comment and a blank line among the alarms; junk, a line without a date, a
// month written as a word, a date of 0s and a line with one field too many
// among the birthdays (in the order the load sorts them to); a section of the
// user's own at the end.
std::u16string UsersFile(const Names& names, std::u16string_view alarmOn, std::u16string_view advance) {
  std::u16string text = u"[设置]\n显示=1\n[闹钟]\n; 早上的闹钟\n0=7时0分|一二三四五|";
  text += alarmOn;
  text += u"|" + names.early + u"\n\n1=22时30分||否|" + names.sleep +
          u"\n[生日]\n0=[阿伟]|农历|1990年5月5日0时0分|提前0天提醒\ngarbage=!!!|||\n2=只有名字\n"
          u"3=三月|公历|2020年三月5日0时0分|提前0天提醒\n4=零|公历|0年0月0日0时0分|提前0天提醒\n"
          u"1=多一段|公历|1980年1月2日0时0分|提前1天提醒|额外\n2=" +
          names.mother + u"|公历|1970年3月8日0时0分|提前";
  text += advance;
  text +=
      u"天提醒\n[日程]\n0=体检|公历|2030年1月1日9时0分|提前1天提醒|不重复(一次性)\n\n[我的]\n记=备份在D盘\n";
  return text;
}

std::u16string WithCrLf(std::u16string_view text) {
  std::u16string crlf;
  for (const char16_t c : text) {
    if (c == u'\n') crlf += u'\r';
    crlf += c;
  }
  return crlf;
}

struct Case {
  const char* what;
  Names names;
  std::string (*encode)(std::u16string_view text);
};

const Names kUnicodeNames{u"𠮷田", u"睡觉🛌", u"妈妈😀"};

const Case kCases[] = {
    {"UTF-8 with its mark, LF", kUnicodeNames,
     [](std::u16string_view text) { return "\xEF\xBB\xBF" + Utf16ToUtf8(text); }},
    {"UTF-16LE with its mark, CR LF", kUnicodeNames,
     [](std::u16string_view text) { return Utf16LeWithMark(WithCrLf(text)); }},
    {"GBK, CR LF",
     {u"吉田", u"睡觉", u"妈妈"},
     [](std::u16string_view text) { return Utf16ToGbk(WithCrLf(text)); }},
};

class ListSaveFidelityTest : public ::testing::Test {
 protected:
  AppData Load() {
    AppData data;
    DataFile file(folder_.File(u"data.ini"));
    LoadAppData(data, file, clock_, effects_);
    return data;
  }
  std::filesystem::path FilePath() const { return folder_.path() / "data.ini"; }

  test::TempFolder folder_;
  test::FakeClock clock_{{2024, 6, 1, 10, 30, 0}, 1000};
  test::QuietStartupEffects effects_;
};

TEST_F(ListSaveFidelityTest, ASaveChangesOnlyTheLineOfTheEntryThatChanged) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    WriteBytes(FilePath(), c.encode(UsersFile(c.names, u"是", u"3")));
    AppData data = Load();
    ASSERT_EQ(data.alarms.size(), 2u);
    EXPECT_EQ(data.alarms[0].name, c.names.early);
    EXPECT_EQ(data.alarms[1].name, c.names.sleep);
    ASSERT_EQ(data.birthdays.size(), 3u) << "lines without a whole date are no birthdays";
    EXPECT_EQ(data.birthdays[0].name, u"[阿伟]");
    EXPECT_EQ(data.birthdays[1].name, u"多一段");
    EXPECT_EQ(data.birthdays[1].year * 10000 + data.birthdays[1].month * 100 + data.birthdays[1].day,
              19800102)
        << "the extra field reads as it always did";
    EXPECT_EQ(data.birthdays[2].name, c.names.mother);

    DataFile file(folder_.File(u"data.ini"));
    SaveBirthdays(data, file);
    SaveSchedules(data, file);
    SaveAlarms(data, file);
    EXPECT_TRUE(ReadBytes(FilePath()) == c.encode(UsersFile(c.names, u"是", u"3")))
        << "saves of unchanged lists";

    data.alarms[0].enabled = 0;
    SaveAlarms(data, file);
    EXPECT_TRUE(ReadBytes(FilePath()) == c.encode(UsersFile(c.names, u"否", u"3")))
        << "one alarm switched off";

    data.birthdays[2].advanceDays = 4;
    SaveBirthdays(data, file);
    EXPECT_TRUE(ReadBytes(FilePath()) == c.encode(UsersFile(c.names, u"否", u"4"))) << "one birthday changed";

    const AppData reloaded = Load();
    EXPECT_EQ(reloaded.alarms, data.alarms);
    EXPECT_EQ(reloaded.birthdays, data.birthdays);
    EXPECT_EQ(reloaded.schedules, data.schedules);
  }
}

// Keys follow the list's order; the lines of the user's stay where they stood
// and each entry's value text moves with it as written.
TEST_F(ListSaveFidelityTest, ANewOrderRenumbersTheEntriesAroundTheUsersLines) {
  WriteBytes(FilePath(),
             "\xEF\xBB\xBF" + Utf16ToUtf8(u"[生日]\n0=妈妈😀|公历|1970年3月8日0时0分|提前3天提醒\n"
                                          u"; 注释\n1=多一段|公历|1980年1月2日0时0分|提前1天提醒|额外\n"
                                          u"2=[阿伟]|农历|1990年5月5日0时0分|提前0天提醒\n"));
  AppData data = Load();
  ASSERT_EQ(data.birthdays.size(), 3u);
  DataFile file(folder_.File(u"data.ini"));
  SaveBirthdays(data, file);
  EXPECT_EQ(ReadBytes(FilePath()),
            "\xEF\xBB\xBF" + Utf16ToUtf8(u"[生日]\n0=[阿伟]|农历|1990年5月5日0时0分|提前0天提醒\n"
                                         u"; 注释\n1=多一段|公历|1980年1月2日0时0分|提前1天提醒|额外\n"
                                         u"2=妈妈😀|公历|1970年3月8日0时0分|提前3天提醒\n"));

  data.birthdays.erase(data.birthdays.begin() + 1);
  SaveBirthdays(data, file);
  EXPECT_EQ(ReadBytes(FilePath()),
            "\xEF\xBB\xBF" + Utf16ToUtf8(u"[生日]\n0=[阿伟]|农历|1990年5月5日0时0分|提前0天提醒\n"
                                         u"; 注释\n1=妈妈😀|公历|1970年3月8日0时0分|提前3天提醒\n"));
  BirthdayEntry added = data.birthdays[0];
  added.name = u"新";
  data.birthdays.push_back(added);
  SaveBirthdays(data, file);
  EXPECT_EQ(ReadBytes(FilePath()),
            "\xEF\xBB\xBF" + Utf16ToUtf8(u"[生日]\n0=[阿伟]|农历|1990年5月5日0时0分|提前0天提醒\n"
                                         u"; 注释\n1=妈妈😀|公历|1970年3月8日0时0分|提前3天提醒\n"
                                         u"2=新|农历|1990年5月5日0时0分|提前0天提醒\n"));
  data.birthdays.clear();
  SaveBirthdays(data, file);
  EXPECT_EQ(ReadBytes(FilePath()), "\xEF\xBB\xBF" + Utf16ToUtf8(u"[生日]\n; 注释\n"))
      << "the comment is the user's: it stays, and so does its section";
}

// The line the user saw turned into an entry stays junk through a save.
TEST_F(ListSaveFidelityTest, AJunkLineIsNeitherShownNorTurnedIntoAnEntry) {
  const std::string bytes =
      Utf16ToGbk(u"[生日]\r\ngarbage=!!!|||\r\n0=甲|公历|1990年1月2日0时0分|提前0天提醒\r\n");
  WriteBytes(FilePath(), bytes);
  AppData data = Load();
  ASSERT_EQ(data.birthdays.size(), 1u);
  data.birthdays[0].advanceDays = 2;
  DataFile file(folder_.File(u"data.ini"));
  SaveBirthdays(data, file);
  EXPECT_EQ(ReadBytes(FilePath()),
            Utf16ToGbk(u"[生日]\r\ngarbage=!!!|||\r\n0=甲|公历|1990年1月2日0时0分|提前2天提醒\r\n"));

  WriteBytes(FilePath(), Utf16ToGbk(u"[闹钟]\r\ngarbage=!!!|||\r\n0=7时0分||否|a\r\n1=分钟\r\n"));
  data = Load();
  ASSERT_EQ(data.alarms.size(), 1u);
  data.alarms[0].enabled = -1;
  SaveAlarms(data, file);
  EXPECT_EQ(ReadBytes(FilePath()), Utf16ToGbk(u"[闹钟]\r\ngarbage=!!!|||\r\n0=7时0分||是|a\r\n1=分钟\r\n"));
}

}  // namespace
}  // namespace tockle
