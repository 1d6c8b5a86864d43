// Load and save of AppData: the complete sample file, the value syntax round trip
// of every list, the parse rules for odd lines, and the defaults.
#include "store/app_data_file.h"

#include <gtest/gtest.h>

#include "calendar/date_value.h"
#include "calendar/reminder_dates.h"
#include "core/fakes.h"
#include "core/file_helpers.h"
#include "core/gbk_text.h"
#include "core/record_printers.h"
#include "core/settings.h"
#include "fake_clock.h"
#include "records.h"
#include "temp_folder.h"

namespace tockle {
namespace {

using test::Utf16LeWithMark;

using test::Alarm;
using test::Dated;

using test::ReadBytes;
using test::WriteBytes;

// The file is expected in GBK bytes, so the tests build those bytes from UTF-16 literals through
// this.
std::string Gbk(std::u16string_view text) { return Utf16ToGbk(text); }

// Sections come in the order settings, alarms, stopwatch, countdowns, birthdays, schedules, with
// CR LF line ends. The lunar leap birthday is written as 农历 with 闰 before its month.
constexpr std::u16string_view kSampleFile =
    u"[设置]\r\n0=1|在所有窗口前面\r\n显示=1\r\n区域=0\r\n秒表=0\r\n"
    u"[闹钟]\r\n0=12时0分||否|\r\n1=14时0分||否|\r\n2=16时0分||否|\r\n3=18时0分||否|\r\n4=20时0分||否|\r\n"
    u"[秒表]\r\n0=83456\r\n1=60000\r\n"
    u"[计时]\r\n0=600\r\n1=180\r\n2=60\r\n3=30\r\n4=1\r\n"
    u"[生日]\r\n0=小明|农历|2010年闰4月12日0时0分|提前3天提醒\r\n"
    u"[日程]\r\n0=交房租|公历|2021年3月5日9时0分|提前1天提醒|按月重复(忽略年月)\r\n";

class AppDataFileTest : public ::testing::Test {
 protected:
  std::filesystem::path FilePath() const { return folder_.path() / "data.ini"; }
  DataFile File() const { return DataFile(folder_.File(u"data.ini")); }

  // Each call loads into a fresh AppData through a new DataFile, so what one DataFile saved is
  // read back by another. effects_ records the startup calls the load makes.
  AppData Load() {
    AppData data;
    DataFile file = File();
    LoadAppData(data, file, clock_, effects_);
    return data;
  }

  // Tests run the birthday and schedule date updates against this day on their expected entries,
  // since the loaded entries are compared with those derived dates filled in.
  DateValue Today() const { return DateFromYmd(clock_.Now().year, clock_.Now().month, clock_.Now().day); }

  test::TempFolder folder_;
  // The counter value 123456 comes back as the stopwatch startMark when the settings say the
  // stopwatch was running.
  test::FakeClock clock_{{2024, 6, 1, 10, 30, 0}, 123456};
  test::RecordingStartupEffects effects_;
};

TEST_F(AppDataFileTest, WritesTheSampleFileByteForByteAndLoadsItBack) {
  AppData data = Load();  // no file: the defaults
  data.stopwatch.times = {83456, 60000};
  data.birthdays = {Dated(u"小明", kLunarLeap, 2010, 4, 12, 0, 0, 3)};
  data.schedules = {Dated(u"交房租", kGregorian, 2021, 3, 5, 9, 0, 1, kRepeatMonthly)};

  DataFile file = File();
  // The settings section is written key by key because none of the save functions below write it.
  file.WriteKey(SettingsSection(), "0", data.settings.options[0]);
  file.WriteKey(SettingsSection(), Gbk(u"显示"), "1");
  file.WriteKey(SettingsSection(), Gbk(u"区域"), "0");
  file.WriteKey(SettingsSection(), Gbk(u"秒表"), "0");
  SaveAlarms(data, file);
  SaveStopwatch(data, file);
  SaveCountdowns(data, file);
  SaveBirthdays(data, file);
  SaveSchedules(data, file);

  const std::string bytes = ReadBytes(FilePath());
  EXPECT_EQ(bytes, Gbk(kSampleFile));
  EXPECT_TRUE(bytes.starts_with("[\xC9\xE8\xD6\xC3]\r\n")) << "GBK, no byte-order mark";

  // The loaded copy carries the dates derived against today, so the saved data needs the same
  // update before it can compare equal.
  UpdateBirthdayDates(data.birthdays, Today());
  UpdateScheduleDates(data.schedules, Today());
  EXPECT_EQ(Load(), data);
}

// GBK, UTF-8 with its EF BB BF mark, and UTF-16LE with its FF FE mark must all load to the same
// data.
TEST_F(AppDataFileTest, AFileWithAByteOrderMarkLoadsAsItsGbkForm) {
  WriteBytes(FilePath(), Gbk(kSampleFile));
  const AppData fromGbk = Load();
  std::string utf16 = "\xFF\xFE";
  // Each unit goes out low byte first, then high byte, which is UTF-16LE; the sample holds no
  // surrogate pairs.
  for (const char16_t unit : kSampleFile) {
    utf16.push_back(static_cast<char>(unit & 0xFF));
    utf16.push_back(static_cast<char>(unit >> 8));
  }
  for (const std::string& bytes : {"\xEF\xBB\xBF" + Utf16ToUtf8(kSampleFile), utf16}) {
    WriteBytes(FilePath(), bytes);
    EXPECT_EQ(Load(), fromGbk);
  }
}

// With no file there are five alarms at 12, 14, 16, 18 and 20 o'clock, all off, with no days and
// no name, and the countdowns 600, 180, 60, 30 and 1. runningIndex -1 means none is running.
TEST_F(AppDataFileTest, NoFileGivesTheDefaults) {
  const AppData data = Load();
  ASSERT_EQ(data.alarms.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(data.alarms[i], Alarm(12 + 2 * static_cast<int32_t>(i), 0, {}, 0, u""));
  }
  const std::vector<CountdownEntry> countdowns = {{600}, {180}, {60}, {30}, {1}};
  EXPECT_EQ(data.countdowns, countdowns);
  EXPECT_TRUE(data.stopwatch.times.empty());
  EXPECT_EQ(data.stopwatch.startMark, 0u);
  EXPECT_TRUE(data.birthdays.empty());
  EXPECT_TRUE(data.schedules.empty());
  EXPECT_EQ(data.settings, BuiltInSettings());
  EXPECT_EQ(data.page, 0);
  EXPECT_EQ(data.runningIndex, -1);
}

// Every alarm is saved twice to show that both lines load. A saved 1 comes back as -1, the value
// on loads as. Fifty characters are 100 GBK bytes; the 49-byte limit holds 24 whole characters (48
// bytes), and the half character is dropped. 7C, 5B and 5D are the ASCII bytes of the bar and the
// two brackets, so those names test that the second byte of a character is never taken for a
// separator.
TEST_F(AppDataFileTest, AlarmsRoundTrip) {
  const std::u16string fiftyChinese(50, u'闹');
  struct Case {
    const char* what;
    AlarmEntry saved;
    AlarmEntry loaded;
  };
  const Case cases[] = {
      {"weekdays and on", Alarm(7, 30, {1, 1, 1, 1, 1, 0, 0}, -1, u"起床"),
       Alarm(7, 30, {1, 1, 1, 1, 1, 0, 0}, -1, u"起床")},
      {"any non-zero is on", Alarm(23, 59, {0, 0, 0, 0, 0, 0, 1}, 1, u""),
       Alarm(23, 59, {0, 0, 0, 0, 0, 0, 1}, -1, u"")},
      {"bars in the name", Alarm(6, 5, {}, 0, u"a|b||c"), Alarm(6, 5, {}, 0, u"a|b||c")},
      {"brackets, equals and commas survive", Alarm(8, 0, {}, -1, u"[重要]=a,b"),
       Alarm(8, 0, {}, -1, u"[重要]=a,b")},
      {"50 Chinese characters cut to 49 bytes", Alarm(9, 0, {}, 0, fiftyChinese),
       Alarm(9, 0, {}, 0, fiftyChinese.substr(0, 24))},
      {"trail bytes 7C 5B 5D", Alarm(1, 2, {}, -1, u"亅乕乚"), Alarm(1, 2, {}, -1, u"亅乕乚")},
  };
  for (const auto& c : cases) {
    AppData data;
    data.alarms = {c.saved, c.saved};
    DataFile file = File();
    SaveAlarms(data, file);
    const std::vector<AlarmEntry> expected = {c.loaded, c.loaded};
    EXPECT_EQ(Load().alarms, expected) << c.what;
  }
}

// An advance of 12 comes back as 1, because only one digit is read. A repeat of -1 is stored as
// once.
TEST_F(AppDataFileTest, BirthdaysAndSchedulesRoundTrip) {
  struct Case {
    const char* what;
    BirthdayEntry saved;
    BirthdayEntry loaded;
  };
  const Case birthdays[] = {
      {"lunar leap", Dated(u"小明", kLunarLeap, 2010, 4, 12, 0, 0, 3),
       Dated(u"小明", kLunarLeap, 2010, 4, 12, 0, 0, 3)},
      {"advance 12 reads one digit", Dated(u"a", kGregorian, 1990, 1, 2, 3, 4, 12),
       Dated(u"a", kGregorian, 1990, 1, 2, 3, 4, 1)},
      {"bar and trail bytes in the name", Dated(u"亅|乕乚", kLunar, 1980, 12, 30, 23, 59, 7),
       Dated(u"亅|乕乚", kLunar, 1980, 12, 30, 23, 59, 7)},
      {"brackets, equals and commas in the name", Dated(u"[阿伟]=a,b", kGregorian, 1990, 1, 2, 3, 4, 5),
       Dated(u"[阿伟]=a,b", kGregorian, 1990, 1, 2, 3, 4, 5)},
  };
  for (const auto& c : birthdays) {
    AppData data;
    data.birthdays = {c.saved};
    DataFile file = File();
    SaveBirthdays(data, file);
    std::vector<BirthdayEntry> expected = {c.loaded};
    UpdateBirthdayDates(expected, Today());
    EXPECT_EQ(Load().birthdays, expected) << c.what;
  }
  const Case schedules[] = {
      {"monthly", Dated(u"交房租", kGregorian, 2021, 3, 5, 9, 0, 1, kRepeatMonthly),
       Dated(u"交房租", kGregorian, 2021, 3, 5, 9, 0, 1, kRepeatMonthly)},
      {"weekly, bar in the name", Dated(u"a|b", kLunar, 2030, 1, 1, 0, 0, 0, kRepeatWeekly),
       Dated(u"a|b", kLunar, 2030, 1, 1, 0, 0, 0, kRepeatWeekly)},
      {"nothing chosen is stored as once", Dated(u"x", kGregorian, 2030, 2, 3, 4, 5, 6, -1),
       Dated(u"x", kGregorian, 2030, 2, 3, 4, 5, 6, kRepeatOnce)},
  };
  for (const auto& c : schedules) {
    AppData data;
    data.schedules = {c.saved};
    DataFile file = File();
    SaveSchedules(data, file);
    std::vector<ScheduleEntry> expected = {c.loaded};
    UpdateScheduleDates(expected, Today());
    EXPECT_EQ(Load().schedules, expected) << c.what;
  }
}

// 一三日 gives Monday, Wednesday and Sunday in the Monday-first day array, and 是 loads as on (-1).
// Lines with no digit hour or no minute are dropped, a space before the minute is allowed, and key
// 3 used twice gives two alarms.
TEST_F(AppDataFileTest, OddLinesFollowTheParseRules) {
  WriteBytes(FilePath(),
             Gbk(u"[闹钟]\r\n3=9时0分|一三日|是|x\r\n3=分钟\r\n1=9时|x\r\n3=10时 5分||否|y\r\n"
                 u"[生日]\r\n5=\r\n1=只有名字|公历|1990年\r\n2=甲|阳历|1990年1月2日3时4分|提前5天提醒\r\n"
                 u"[日程]\r\n0=乙|公历|1990年1月2日3时4分|提前5天提醒\r\n"
                 u"1=丙|公历|1990年1月2日3时4分|提前5天提醒|每天\r\n"
                 u"[秒表]\r\n0=-5\r\n1=99999999999\r\n2=4294967295\r\n"
                 u"[计时]\r\n0=  42abc\r\n1=\r\n"));
  const AppData data = Load();
  // Lines without an hour and a minute in digits are no alarms; a key used twice gives two.
  const std::vector<AlarmEntry> alarms = {Alarm(9, 0, {1, 0, 1, 0, 0, 0, 1}, -1, u"x"),
                                          Alarm(10, 5, {}, 0, u"y")};
  EXPECT_EQ(data.alarms, alarms);

  // Lines without a whole date are no entries.
  std::vector<BirthdayEntry> birthdays = {Dated(u"甲", kLunar, 1990, 1, 2, 3, 4, 5)};
  UpdateBirthdayDates(birthdays, Today());
  SortBirthdays(birthdays);
  EXPECT_EQ(data.birthdays, birthdays);

  // The line without a repeat field is dropped, and the unknown repeat word 每天 is stored as once.
  std::vector<ScheduleEntry> schedules = {Dated(u"丙", kGregorian, 1990, 1, 2, 3, 4, 5, kRepeatOnce)};
  UpdateScheduleDates(schedules, Today());
  SortSchedules(schedules);
  EXPECT_EQ(data.schedules, schedules);

  // -5 becomes 0 and 99999999999 stops at the uint32 maximum. For countdowns, leading spaces are
  // skipped, digits are read up to the first other character, and an empty value gives 0.
  EXPECT_EQ(data.stopwatch.times, (std::vector<uint32_t>{0, 4294967295u, 4294967295u}));
  EXPECT_EQ(data.countdowns, (std::vector<CountdownEntry>{{42}, {0}}));
}

std::string Utf8WithMark(std::u16string_view text) { return "\xEF\xBB\xBF" + Utf16ToUtf8(text); }

// Two alarms (the first off), a birthday and one countdown between the settings
// and a section of the user's own; `birthday` may hold what GBK cannot.
std::u16string UsersFile(std::u16string_view birthday, std::u16string_view end = u"\r\n") {
  // The [备注] section belongs to none of the lists, and a save must carry it over unchanged.
  std::u16string text =
      u"[设置]\r\n显示=1\r\n区域=0\r\n[闹钟]\r\n0=7时30分|一二三四五|否|起床\r\n"
      u"1=8时0分||是|上班\r\n[生日]\r\n0=";
  text += birthday;
  text += u"|农历|2010年闰4月12日0时0分|提前3天提醒\r\n[计时]\r\n0=90\r\n[备注]\r\n记=备份在D盘";
  text += end;
  return text;
}

// The same file after the first alarm was switched on: only its line changes.
std::u16string UsersFileAfterToggle(std::u16string_view birthday, std::u16string_view end = u"\r\n") {
  std::u16string text = UsersFile(birthday, end);
  const std::u16string_view off = u"0=7时30分|一二三四五|否|起床";
  // The off line is present in the text, so find never misses here.
  text.replace(text.find(off), off.size(), u"0=7时30分|一二三四五|是|起床");
  return text;
}

// The GBK file's first alarm switched on, its bytes as they were around it.
std::string ToggledInPlace(std::string bytes, std::string_view lineEnd = "\r\n") {
  // Only the bytes of the first alarm's line, up to and including its '\n', are swapped for the on
  // line plus lineEnd; every other byte stays as it was. This builds the expected file where
  // re-encoding the text is no option: mixed ends, bytes that are no GBK, or the long line.
  const std::string off = Gbk(u"0=7时30分|一二三四五|否|起床");
  const auto at = bytes.find(off);
  std::string after = bytes.substr(at + off.size());
  after.erase(0, after.find('\n') + 1);
  return bytes.substr(0, at) + Gbk(u"0=7时30分|一二三四五|是|起床") + std::string(lineEnd) + after;
}

std::u16string LfOnly(std::u16string text) {
  std::erase(text, u'\r');
  return text;
}

// CR LF for the first line, then LF and CR LF taking turns.
std::u16string MixedLineEnds(std::u16string_view text) {
  std::u16string mixed;
  int line = 0;
  for (const char16_t c : text) {
    // line counts only CRs: the first is kept, the second dropped, and so on, which gives CR LF,
    // then LF, then CR LF, ...
    if (c == u'\r' && line++ % 2 == 1) continue;
    mixed += c;
  }
  return mixed;
}

// Each file is loaded, its first alarm switched on, and the alarms saved. The result must equal
// the before bytes with only that line changed, keeping the encoding, the other sections, the line
// ends and a name outside GBK.
TEST_F(AppDataFileTest, RealWorldFilesLoadEveryListAndASaveTouchesOnlyItsLine) {
  const std::u16string outsideGbk = u"김민준\U0001F600";
  const std::string longLine(1 << 20, 'x');
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"GBK, CR LF", Gbk(UsersFile(u"小明")), Gbk(UsersFileAfterToggle(u"小明"))},
      {"LF only", Gbk(LfOnly(UsersFile(u"小明"))), Gbk(LfOnly(UsersFileAfterToggle(u"小明")))},
      {"mixed line ends: a changed line ends as the first", Gbk(MixedLineEnds(UsersFile(u"小明"))),
       ToggledInPlace(Gbk(MixedLineEnds(UsersFile(u"小明"))))},
      {"UTF-8 with its mark, a name outside GBK", Utf8WithMark(UsersFile(outsideGbk)),
       Utf8WithMark(UsersFileAfterToggle(outsideGbk))},
      {"UTF-16LE with its mark, a name outside GBK", Utf16LeWithMark(UsersFile(outsideGbk)),
       Utf16LeWithMark(UsersFileAfterToggle(outsideGbk))},
      {"GBK with bytes that are no GBK", Gbk(UsersFile(u"小明")) + "\xFF=\x81\xFF\r\n",
       ToggledInPlace(Gbk(UsersFile(u"小明")) + "\xFF=\x81\xFF\r\n")},
      {"a line of 1 MB", Gbk(UsersFile(u"小明")) + longLine + "\r\n",
       ToggledInPlace(Gbk(UsersFile(u"小明")) + longLine + "\r\n")},
      {"last line without its line end", Gbk(UsersFile(u"小明", u"")),
       Gbk(UsersFileAfterToggle(u"小明", u""))},
  };
  for (const auto& c : cases) {
    WriteBytes(FilePath(), c.before);
    AppData data = Load();
    ASSERT_EQ(data.alarms.size(), 2u) << c.what;
    EXPECT_EQ(data.alarms[1], Alarm(8, 0, {}, -1, u"上班")) << c.what;
    EXPECT_EQ(data.birthdays.size(), 1u) << c.what;
    EXPECT_EQ(data.countdowns, (std::vector<CountdownEntry>{{90}})) << c.what;

    // -1 is how on loads, as the alarm round trip shows.
    data.alarms[0].enabled = -1;
    DataFile file = File();
    SaveAlarms(data, file);
    const std::string after = ReadBytes(FilePath());
    EXPECT_EQ(after.size(), c.after.size()) << c.what;
    // EXPECT_TRUE keeps gtest from printing the two 1 MB strings on failure.
    EXPECT_TRUE(after == c.after) << c.what;  // a 1 MB difference is no help on the screen
    EXPECT_EQ(Load().alarms, data.alarms) << c.what;
  }
}

// An area above the range becomes 5 and one below becomes 0. Any 秒表 value (77 here) starts the
// stopwatch at the clock's counter, 123456, and an empty value leaves it stopped at 0.
TEST_F(AppDataFileTest, SingleKeysOfTheSettingsSection) {
  struct Case {
    std::u16string file;
    int32_t page;
    uint32_t startMark;
  };
  const Case cases[] = {
      {u"[设置]\r\n区域=9\r\n", 5, 0},
      {u"[设置]\r\n区域=-2\r\n", 0, 0},
      {u"[设置]\r\n区域=4\r\n秒表=77\r\n", 4, 123456},
      {u"[设置]\r\n区域=\r\n秒表=\r\n", 0, 0},
  };
  for (const auto& c : cases) {
    WriteBytes(FilePath(), Gbk(c.file));
    const AppData data = Load();
    EXPECT_EQ(data.page, c.page) << Utf16ToUtf8(c.file);
    EXPECT_EQ(data.stopwatch.startMark, c.startMark) << Utf16ToUtf8(c.file);
  }
}

TEST_F(AppDataFileTest, ARunningStopwatchResumesFromTheStoredTotal) {
  WriteBytes(FilePath(), Gbk(u"[设置]\r\n秒表=555\r\n[秒表]\r\n0=83456\r\n1=60000\r\n"));
  clock_.milliseconds = 0;  // the counter may read 0; the stopwatch must still run
  const AppData data = Load();
  EXPECT_EQ(data.stopwatch.times, (std::vector<uint32_t>{83456, 60000}));
  // A startMark of 0 is the stopped state the defaults use, so a running stopwatch must get some
  // other value even when the counter reads 0.
  EXPECT_NE(data.stopwatch.startMark, 0u);
}

// Emptied lists leave no section behind. With their sections gone, alarms and countdowns come back
// as the five defaults, while the stopwatch, birthdays and schedules stay empty.
TEST_F(AppDataFileTest, EmptiedListsStayAbsentAndOnlyAlarmsAndCountdownsComeBack) {
  WriteBytes(FilePath(), Gbk(kSampleFile));
  AppData data = Load();
  data.alarms.clear();
  data.stopwatch.times.clear();
  data.countdowns.clear();
  data.birthdays.clear();
  data.schedules.clear();
  DataFile file = File();
  SaveAlarms(data, file);
  SaveStopwatch(data, file);
  SaveCountdowns(data, file);
  SaveBirthdays(data, file);
  SaveSchedules(data, file);

  EXPECT_EQ(ReadBytes(FilePath()), Gbk(u"[设置]\r\n0=1|在所有窗口前面\r\n显示=1\r\n区域=0\r\n秒表=0\r\n"));
  const AppData reloaded = Load();
  EXPECT_EQ(reloaded.alarms.size(), 5u);
  EXPECT_EQ(reloaded.countdowns.size(), 5u);
  EXPECT_TRUE(reloaded.stopwatch.times.empty());
  EXPECT_TRUE(reloaded.birthdays.empty());
  EXPECT_TRUE(reloaded.schedules.empty());
}

// Tray option 0 removes the icon, option 6 set to 1 adds the time check, and the autostart option
// is rewritten from whether the shortcut exists: the file's 1 reads back 0 when there is none. An
// empty file shows the tray, makes no time check, and takes autostart on from the existing
// shortcut.
TEST_F(AppDataFileTest, StartupEffectsRunInOrderAndAutostartFollowsTheFileSystem) {
  WriteBytes(FilePath(),
             Gbk(u"[设置]\r\n1=1|开机启动软件\r\n2=0|显示任务栏小图标\r\n6=1|每次开软件联网校对时间\r\n"));
  effects_.shortcutExists = false;
  EXPECT_EQ(Load().settings.options[kOptionAutostart], Gbk(u"0|开机启动软件"));
  EXPECT_EQ(effects_.calls, (std::vector<std::string>{"tray removed", "time check", "autostart test",
                                                      "place, autostart off"}));

  WriteBytes(FilePath(), "");
  effects_.calls.clear();
  effects_.shortcutExists = true;
  EXPECT_EQ(Load().settings.options[kOptionAutostart], Gbk(u"1|开机启动软件"));
  EXPECT_EQ(effects_.calls,
            (std::vector<std::string>{"tray shown", "autostart test", "place, autostart on"}));
}

}  // namespace
}  // namespace tockle
