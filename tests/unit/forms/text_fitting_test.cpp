// Fitting texts to their areas: names shortened with "…", the meaningful parts
// whole, numbers made smaller rather than cut, and never clipped at the left.
#include <gtest/gtest.h>

#include "forms/text_fitting.h"
#include "mainwindow/recording_canvas.h"

namespace tockle {
namespace {

// At 9 points the recording canvas counts 6 units for a Latin character, 12 for any other.
struct FitCase {
  const char* label;
  std::u16string head;
  std::u16string name;
  std::u16string tail;
  int width;
  std::u16string fitted;
};

class FitTextTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTextTest, ShortensOnlyTheName) {
  const FitCase& c = GetParam();
  RecordingCanvas canvas;
  canvas.SelectFont(u"Microsoft YaHei", 9, false);
  const std::u16string fitted = FitText(canvas, c.width, {c.head, c.name, c.tail});
  EXPECT_EQ(fitted, c.fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitTextTest,
    testing::Values(FitCase{"fits_whole", u"", u"小明", u" [36周岁]", 200, u"小明 [36周岁]"},
                    // " [36周岁]" is 5 Latin and 2 wide characters: 54 units.
                    FitCase{"age_stays_whole", u"", u"一二三四五六七八九十", u" [36周岁]", 120,
                            u"一二三四… [36周岁]"},
                    FitCase{"time_and_late_stay_whole", u"07:30 晚了2小时 ", u"一二三四五六七八九十", u"",
                            150, u"07:30 晚了2小时 一二三…"},
                    FitCase{"nothing_left_of_the_name", u"07:30 ", u"一二三四", u"", 40, u"07:30 …"},
                    FitCase{"a_pair_is_not_split", u"", u"a😀bcdefghij", u"", 30, u"a…"},
                    FitCase{"exactly_wide_enough", u"", u"abcde", u"", 30, u"abcde"}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.label); });

TEST(DrawFittedTextTest, ALineStillTooWideIsDrawnFromItsStart) {
  RecordingCanvas canvas;
  DrawFittedTextIn(canvas, 0, 0, 60, 18, {u"还有 36500 天", u"", u""}, kTextCentreEllipsis);
  DrawFittedTextIn(canvas, 0, 20, 197, 18, {u"还有 3 天", u"（按年重复）", u""}, kTextCentreEllipsis);
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[0].flags, kTextLeft);
  EXPECT_EQ(canvas.calls[1].text, u"还有 3 天（按年重复）");
  EXPECT_EQ(canvas.calls[1].flags, kTextCentre);
}

TEST(SelectFontToFitTest, ANumberTooLongForItsPlaceIsMadeSmaller) {
  RecordingCanvas canvas;
  SelectFontToFit(canvas, u"黑体", 21, 8, false, u"365", 40);
  EXPECT_LE(canvas.TextWidth(u"365"), 40);
  canvas.DrawTextAt(0, 0, u"365");
  EXPECT_EQ(canvas.calls[0].state.points, 20);
  SelectFontToFit(canvas, u"黑体", 21, 8, false, u"36500000", 40);
  canvas.DrawTextAt(0, 0, u"36500000");
  EXPECT_EQ(canvas.calls[1].state.points, 8) << "no smaller than the least size";
}

}  // namespace
}  // namespace tockle
