// Restoring the main window's place from the data file, at 96 and 144 DPI.
#include "system/window_placement.h"

#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "core/settings.h"
#include "temp_folder.h"

namespace tockle {
namespace {

class WindowPlacementTest : public testing::Test {
 protected:
  DataFile File() const { return DataFile(folder_.File(u"data.ini")); }

  void Store(std::u16string_view key, std::string_view value) {
    DataFile file = File();
    file.WriteKey(SettingsSection(), Utf16ToGbk(key), value);
  }

  WindowPlacement Restore(bool remember, double scale = 1) const {
    AppSettings settings = BuiltInSettings();
    settings.options[kOptionRememberPlacement][0] = remember ? '1' : '0';
    return RestorePlacement(workArea_, settings, File(), scale, scale);
  }

  ScreenRect workArea_{0, 0, 1920, 1040};

 private:
  test::TempFolder folder_;
};

TEST_F(WindowPlacementTest, NothingStoredOpensAtTheLowerRight) {
  EXPECT_EQ(Restore(true), (WindowPlacement{1720, 740, 193, 300}));
  EXPECT_EQ(Restore(true, 1.5), (WindowPlacement{1620, 590, 290, 450}));
}

TEST_F(WindowPlacementTest, StoredPlaceIsIgnoredWithTheOptionOff) {
  Store(u"X", "100");
  Store(u"Y", "200");
  Store(u"H", "500");
  EXPECT_EQ(Restore(false), (WindowPlacement{1720, 740, 193, 300}));
  EXPECT_EQ(Restore(true), (WindowPlacement{100, 200, 193, 500}));
}

struct StoredCase {
  const char* x;
  const char* y;
  const char* h;
  double scale;
  WindowPlacement expected;
};

TEST_F(WindowPlacementTest, StoredValuesArePulledBackIntoTheWorkArea) {
  const StoredCase cases[] = {
      {"-50", "-10", "150", 1, {0, 0, 193, 200}},
      {"5000", "5000", "5000", 1, {1720, 1040, 193, 1040}},
      {"1721", "1040", "1040", 1, {1720, 1040, 193, 1040}},
      {"abc", "", "12px", 1, {0, 0, 193, 200}},
      {" 300 ", "+400", "250", 1, {300, 400, 193, 250}},
      {"1700", "600", "199", 1.5, {1620, 600, 290, 200}},
      {"99999999999999999999", "-99999999999999999999", "600", 1, {1720, 0, 193, 600}},
  };
  for (const StoredCase& c : cases) {
    Store(u"X", c.x);
    Store(u"Y", c.y);
    Store(u"H", c.h);
    EXPECT_EQ(Restore(true, c.scale), c.expected) << c.x << " " << c.y << " " << c.h << " at " << c.scale;
  }
}

TEST_F(WindowPlacementTest, MissingKeysTakeTheirDefaultsOneByOne) {
  Store(u"Y", "20");
  EXPECT_EQ(Restore(true), (WindowPlacement{1720, 20, 193, 300}));
}

TEST_F(WindowPlacementTest, WorkAreaOffsetByATaskbarOnTheLeft) {
  workArea_ = {60, 0, 1920, 1080};
  EXPECT_EQ(Restore(true), (WindowPlacement{1720, 780, 193, 300}));
}

}  // namespace
}  // namespace tockle
