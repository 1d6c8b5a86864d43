// A reminder takes the keyboard only when no editor holds it, however openings and
// closings of editors interleave.
#include <gtest/gtest.h>

#include "reminders/reminder_activation.h"

namespace tockle {
namespace {

constexpr auto kActivated = ReminderOpening::kActivated;
constexpr auto kQuiet = ReminderOpening::kWithoutActivation;

TEST(ReminderActivationTest, FollowsTheEditorsStillOpen) {
  struct Case {
    const char* steps;  // o: an editor opens, c: one closes
    ReminderOpening expected;
  };
  const Case cases[] = {
      {"", kActivated},
      {"o", kQuiet},
      {"oc", kActivated},
      // One editor opened inside the loop of another: the keys stay until both are gone.
      {"oo", kQuiet},
      {"ooc", kQuiet},
      {"oocc", kActivated},
      // A stray closing must not leave the next editor unguarded.
      {"co", kQuiet},
      {"ccco", kQuiet},
      {"occ", kActivated},
  };
  for (const Case& test : cases) {
    OpenEditors editors;
    for (const char* step = test.steps; *step; ++step) {
      if (*step == 'o') editors.Opened();
      if (*step == 'c') editors.Closed();
    }
    EXPECT_EQ(editors.OpeningOfNewReminder(), test.expected) << '"' << test.steps << '"';
  }
}

TEST(ReminderActivationTest, AnEditorScopeHoldsTheKeyboardForItsLife) {
  OpenEditors editors;
  {
    const EditorOpenScope open(editors);
    EXPECT_EQ(editors.OpeningOfNewReminder(), kQuiet);
  }
  EXPECT_EQ(editors.OpeningOfNewReminder(), kActivated);
}

}  // namespace
}  // namespace tockle
