// Reminder notes (cutting, comparing, flashing) and the window's band, clock
// picture and sound file per kind.
#include <gtest/gtest.h>

#include "mainwindow/header_colors.h"
#include "reminders/reminder_look.h"
#include "reminders/reminder_note.h"
#include "reminders/sound_span.h"

namespace tockle {
namespace {

TEST(ReminderNoteTest, CutsTextsOnCharacterBoundaries) {
  const std::u16string headline = std::u16string(98, u'a') + u"钟" + u"bbbbbbbbbbbbbbbbbbbb";  // 120 bytes
  const std::u16string detail = std::u16string(46, u'd') + u"😀";  // the emoji takes 4 of 50 bytes
  const ReminderNote note = MakeReminderNote(3, headline, detail);
  EXPECT_EQ(note.headline, std::u16string(98, u'a'));
  EXPECT_EQ(note.detail, std::u16string(46, u'd')) << "never half of a surrogate pair";
  EXPECT_EQ(note.flashPhase, kSteadyPhase);
  const ReminderNote exact = MakeReminderNote(3, std::u16string(99, u'h'), u"");
  EXPECT_EQ(exact.headline.size(), 99u);
}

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

TEST(ReminderNoteTest, FlashPhaseTogglesBetweenZeroAndAllBits) {
  ReminderNote note = MakeReminderNote(0, u"", u"");
  InvertFlashPhase(note);
  EXPECT_EQ(note.flashPhase, -1);
  InvertFlashPhase(note);
  EXPECT_EQ(note.flashPhase, 0);
}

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

TEST(ReminderLookTest, ClockPictureDropsTwoUnitsInTheFlashPhase) {
  EXPECT_EQ(ClockPictureRect(kSteadyPhase), (UnitRect{-2, 20, 108, 108}));
  EXPECT_EQ(ClockPictureRect(kFlashPhase), (UnitRect{-2, 22, 108, 106}));
}

TEST(SoundSpanTest, EndsOnceMoreThanThreeMinutesAfterTheLatestOpening) {
  SoundSpan span;
  EXPECT_FALSE(span.EndsAt(999999)) << "nothing pending";
  span.Begin(0xFFFF0000u);
  EXPECT_FALSE(span.EndsAt(0xFFFF0000u + 180000));
  span.Begin(0xFFFF0000u + 100000);  // a new window opened
  EXPECT_FALSE(span.EndsAt(0xFFFF0000u + 180001));
  EXPECT_TRUE(span.EndsAt(0xFFFF0000u + 280001)) << "across the counter's wrap";
  EXPECT_FALSE(span.EndsAt(0xFFFF0000u + 380001)) << "only once";
  span.Begin(0);
  EXPECT_TRUE(span.EndsAt(180001)) << "a start at counter 0 still ends";
}

}  // namespace
}  // namespace tockle
