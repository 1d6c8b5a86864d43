// Reminder notes (cutting, comparing, flashing) and the window's band, clock
// picture and sound file per kind.
#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "mainwindow/header_colors.h"
#include "reminders/reminder_look.h"
#include "reminders/reminder_note.h"
#include "reminders/sound_span.h"

namespace tockle {
namespace {

TEST(ReminderNoteTest, CutsTextsOnCharacterBoundaries) {
  // In GBK the 98 Latin letters take a byte each and 钟 takes two, which would bring the text to
  // 100 bytes. The cut drops 钟 and everything after it, while 99 single-byte letters are kept
  // whole.
  const std::u16string headline = std::u16string(98, u'a') + u"钟" + u"bbbbbbbbbbbbbbbbbbbb";  // 120 bytes
  const std::u16string detail = std::u16string(46, u'd') + u"😀";  // the emoji takes 4 of 50 bytes
  const ReminderNote note = MakeReminderNote(3, headline, detail);
  EXPECT_EQ(note.headline, std::u16string(98, u'a'));
  // The emoji is one surrogate pair; a cut that cannot keep all of it keeps none of it.
  EXPECT_EQ(note.detail, std::u16string(46, u'd')) << "never half of a surrogate pair";
  EXPECT_EQ(note.flashPhase, kSteadyPhase);
  const ReminderNote exact = MakeReminderNote(3, std::u16string(99, u'h'), u"");
  EXPECT_EQ(exact.headline.size(), 99u);
}

// Notes match only when their kinds and cut texts are equal byte for byte; a trailing space or a
// capital letter is enough to differ.
TEST(ReminderNoteTest, SameKindAndBytesShowTheSameReminder) {
  const ReminderNote open = MakeReminderNote(0, u"head", u"detail");
  EXPECT_TRUE(ShowsSameReminder(open, MakeReminderNote(0, u"head", u"detail")));
  EXPECT_FALSE(ShowsSameReminder(open, MakeReminderNote(2, u"head", u"detail")));
  EXPECT_FALSE(ShowsSameReminder(open, MakeReminderNote(0, u"head ", u"detail")));
  EXPECT_FALSE(ShowsSameReminder(open, MakeReminderNote(0, u"head", u"Detail")));
  const std::u16string longHeadline(120, u'x');
  EXPECT_TRUE(
      ShowsSameReminder(MakeReminderNote(0, longHeadline, u""), MakeReminderNote(0, longHeadline, u"")));
}

// From the steady phase one inversion gives -1, all bits set, and a second gives 0, so the steady
// phase is 0.
TEST(ReminderNoteTest, FlashPhaseTogglesBetweenZeroAndAllBits) {
  ReminderNote note = MakeReminderNote(0, u"", u"");
  InvertFlashPhase(note);
  EXPECT_EQ(note.flashPhase, -1);
  InvertFlashPhase(note);
  EXPECT_EQ(note.flashPhase, 0);
}

// The faded form moves each channel 50 toward the middle: a channel below 128 rises and one at 128
// or above falls, e.g. (0,128,0) becomes (50,78,50). Kinds outside 0 to 5 take kind 0's colours.
TEST(ReminderLookTest, BandIsThePageColourOrItsFadedForm) {
  const struct {
    int32_t kind;
    Color steady;
    Color faded;
  } cases[] = {
      {0, Rgb(106, 90, 205), Rgb(156, 140, 155)},         {1, Rgb(0, 128, 0), Rgb(50, 78, 50)},
      {2, Rgb(0, 191, 255), Rgb(50, 141, 205)},           {3, Rgb(188, 143, 143), Rgb(138, 93, 93)},
      {4, Rgb(107, 142, 35), Rgb(157, 92, 85)},           {5, Rgb(173, 216, 230), Rgb(123, 166, 180)},
      {6, Rgb(106, 90, 205), Rgb(156, 140, 155)},         {-1, Rgb(106, 90, 205), Rgb(156, 140, 155)},
      {INT32_MAX, Rgb(106, 90, 205), Rgb(156, 140, 155)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReminderBandColor(c.kind, kSteadyPhase), c.steady) << "kind " << c.kind;
    EXPECT_EQ(ReminderBandColor(c.kind, kFlashPhase), c.faded) << "kind " << c.kind;
  }
}

// Kinds 0 and 1 share the alarm file. Kinds without a file of their own, negative ones included,
// fall back to the built-in alarm sound.
TEST(ReminderLookTest, SoundFileAndBuiltInSoundByKind) {
  const struct {
    int32_t kind;
    std::u16string_view file;
    std::u16string_view builtIn;
  } cases[] = {{0, u"闹钟声.wav", u"WAVE_ALARM"},
               {1, u"闹钟声.wav", u"WAVE_ALARM"},
               {2, u"计时声.wav", u"WAVE_COUNTDOWN"},
               {3, u"生日声.wav", u"WAVE_BIRTHDAY"},
               {4, u"日程声.wav", u"WAVE_SCHEDULE"},
               {5, u"", u"WAVE_ALARM"},
               {6, u"", u"WAVE_ALARM"},
               {-7, u"", u"WAVE_ALARM"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReminderSoundFile(c.kind), c.file) << "kind " << c.kind;
    EXPECT_EQ(BuiltInSoundName(c.kind), c.builtIn) << "kind " << c.kind;
  }
}

// The top moves down two units and the height shrinks by two, so the bottom edge stays at 128 (20
// + 108 = 22 + 106).
TEST(ReminderLookTest, ClockPictureDropsTwoUnitsInTheFlashPhase) {
  EXPECT_EQ(ClockPictureRect(kSteadyPhase), (UnitRect{-2, 20, 108, 108}));
  EXPECT_EQ(ClockPictureRect(kFlashPhase), (UnitRect{-2, 22, 108, 106}));
}

struct LinePartsCase {
  std::u16string line;
  std::u16string head;
  std::u16string name;
  std::u16string tail;
};

// The head is a two-digit time and its space, plus any lateness part and its space. The tail is a
// bracketed age or a day count with its leading space. Only the name between them may be
// shortened, and a one-digit hour is not taken as a time.
TEST(ReminderLookTest, OnlyTheNameOfALineMayBeShortened) {
  const LinePartsCase cases[] = {
      {u"07:30 起床", u"07:30 ", u"起床", u""},
      {u"07:30 晚了1小时30分钟 起床", u"07:30 晚了1小时30分钟 ", u"起床", u""},
      {u"07:30 晚了2秒 ", u"07:30 晚了2秒 ", u"", u""},
      {u"小明 [36周岁]", u"", u"小明", u" [36周岁]"},
      {u"距离生日还有 12 天", u"", u"距离生日还有", u" 12 天"},
      {u"闹钟的时间到了！！", u"", u"闹钟的时间到了！！", u""},
      {u"1分钟30秒", u"", u"1分钟30秒", u""},
      {u"7:30 起床", u"", u"7:30 起床", u""},
  };
  for (const LinePartsCase& c : cases) {
    const TextParts parts = ReminderLineParts(c.line);
    EXPECT_EQ(std::u16string(parts.head), c.head) << Utf16ToUtf8(c.line);
    EXPECT_EQ(std::u16string(parts.name), c.name) << Utf16ToUtf8(c.line);
    EXPECT_EQ(std::u16string(parts.tail), c.tail) << Utf16ToUtf8(c.line);
  }
}

// A Latin character half an em wide, any other a whole em.
int FakeWidth(std::u16string_view text, int points) {
  // Counts half ems: a character below U+2000 counts one, any other two. A point is 96/72 pixel,
  // so 6 half ems at 12 points give (6 * 12 * 96 / 72 + 1) / 2 = 48.
  int halfEms = 0;
  for (char16_t c : text) halfEms += c < 0x2000 ? 1 : 2;
  return (halfEms * points * 96 / 72 + 1) / 2;
}

TEST(ReminderLookTest, ALongLineIsShortenedAndWrittenSmallerOnlyWhenItsFixedPartsNeedIt) {
  const std::u16string name = u"一二三四五六七八九十一二三四五六七八九十一二三四";
  // At full size the short time head leaves room, so only the name is cut, and it ends in an
  // ellipsis.
  const FittedReminderLine onTime = FitReminderLine(u"07:30 " + name, FakeWidth);
  EXPECT_EQ(onTime.points, kReminderTextPoints);
  EXPECT_TRUE(onTime.text.starts_with(u"07:30 一")) << Utf16ToUtf8(onTime.text);
  EXPECT_TRUE(onTime.text.ends_with(u"…")) << Utf16ToUtf8(onTime.text);
  EXPECT_LE(FakeWidth(onTime.text, onTime.points), kReminderTextWidth);

  // The fixed lateness head is long enough that the points are lowered; the head is kept whole and
  // the width still stays within kReminderTextWidth.
  const FittedReminderLine late = FitReminderLine(u"07:30 晚了23小时59分钟 " + name, FakeWidth);
  EXPECT_LT(late.points, kReminderTextPoints);
  EXPECT_TRUE(late.text.starts_with(u"07:30 晚了23小时59分钟 ")) << Utf16ToUtf8(late.text);
  EXPECT_LE(FakeWidth(late.text, late.points), kReminderTextWidth);

  const FittedReminderLine age = FitReminderLine(name + u" [36周岁]", FakeWidth);
  // The ellipsis goes before the age tail, which is kept. A line that already fits comes back
  // unchanged at full size.
  EXPECT_TRUE(age.text.ends_with(u"… [36周岁]")) << Utf16ToUtf8(age.text);
  EXPECT_EQ(FitReminderLine(u"闹钟的时间到了！！", FakeWidth),
            (FittedReminderLine{u"闹钟的时间到了！！", kReminderTextPoints}));
}

TEST(SoundSpanTest, StopsOnceMoreThanThreeMinutesAfterTheLatestOpening) {
  int first = 0, second = 0, third = 0;
  SoundSpan span;
  EXPECT_EQ(span.At(999999), SoundChange{}) << "nothing pending";
  span.Begin(&first, 0, 0xFFFF0000u);
  // Exactly 180000 ms after the opening is not yet more than three minutes.
  EXPECT_EQ(span.At(0xFFFF0000u + 180000), SoundChange{});
  span.Begin(&second, 3, 0xFFFF0000u + 100000);  // a new window opened
  // The stop counts from the latest opening, so 180001 ms after the first one is still silent.
  EXPECT_EQ(span.At(0xFFFF0000u + 180001), SoundChange{});
  // 0xFFFF0000 + 280001 passes 2^32 and wraps, yet the span is still measured as 180001 ms after
  // the second opening.
  EXPECT_EQ(span.At(0xFFFF0000u + 280001), SoundChange{SoundChange::kStop}) << "across the counter's wrap";
  EXPECT_EQ(span.At(0xFFFF0000u + 380001), SoundChange{}) << "only once";
  EXPECT_EQ(span.Closed(&second, 0xFFFF0000u + 380001), SoundChange{}) << "its sound had stopped already";
  span.Begin(&third, 4, 0);
  EXPECT_EQ(span.At(180001), SoundChange{SoundChange::kStop}) << "a start at counter 0 still ends";
}

struct CloseCase {
  const char* label;
  int closed;        // 0 the older window, 1 the newer
  uint32_t afterMs;  // since the older window opened; the newer opened 60 s after it
  SoundChange change;
};

class SoundSpanCloseTest : public testing::TestWithParam<CloseCase> {};

TEST_P(SoundSpanCloseTest, ClosingEndsOnlyItsOwnSound) {
  const CloseCase& c = GetParam();
  int windows[2] = {};
  SoundSpan span;
  span.Begin(&windows[0], 0, 1000);
  span.Begin(&windows[1], 3, 61000);
  // The older window opens as kind 0 at counter 1000 and the newer as kind 3. Closing the newer
  // hands play back to kind 0 while the older is within three minutes of its own opening. From
  // 180001 ms after that opening, the close stops the sound instead.
  EXPECT_EQ(span.Closed(&windows[c.closed], 1000 + c.afterMs), c.change);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSpanCloseTest,
    testing::Values(CloseCase{"older_leaves_the_newer_playing", 0, 10000, {}},
                    CloseCase{"newer_gives_the_older_its_turn", 1, 10000, {SoundChange::kPlay, 0}},
                    CloseCase{"newer_after_the_older_ran_out", 1, 180001, {SoundChange::kStop}},
                    CloseCase{"newer_after_both_ran_out", 1, 241001, {SoundChange::kStop}}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.label); });

TEST(SoundSpanTest, ClosingTheLastPlayingStopsAndTheOldestTurnEndsOnItsOwnTime) {
  int older = 0, newer = 0;
  SoundSpan span;
  span.Begin(&older, 2, 0);
  span.Begin(&newer, 0, 50000);
  // Closing the newer resumes the older's kind 2. The older's turn still ends 180001 ms after its
  // own opening at 0, not after it resumed, and closing it then changes nothing.
  EXPECT_EQ(span.Closed(&newer, 60000), (SoundChange{SoundChange::kPlay, 2}));
  EXPECT_EQ(span.At(180000), SoundChange{});
  EXPECT_EQ(span.At(180001), SoundChange{SoundChange::kStop}) << "three minutes from its own opening";
  EXPECT_EQ(span.Closed(&older, 190000), SoundChange{});
}

}  // namespace
}  // namespace tockle
