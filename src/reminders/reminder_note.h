// One open reminder window's note: its kind and two lines, cut to the widths the
// window keeps, and the phase of its flashing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tockle {

// The page index whose colour and sound the reminder takes: 0 alarm, 2 countdown,
// 3 birthday, 4 schedule (1 stopwatch and 5 settings exist only as table rows).
enum ReminderKind : int32_t {
  kAlarmReminder = 0,
  kCountdownReminder = 2,
  kBirthdayReminder = 3,
  kScheduleReminder = 4,
};

constexpr std::size_t kHeadlineBytes = 99;
constexpr std::size_t kDetailBytes = 49;

constexpr int32_t kSteadyPhase = 0;
constexpr int32_t kFlashPhase = -1;

struct ReminderNote {
  int32_t kind = kAlarmReminder;
  std::u16string headline;
  std::u16string detail;
  int32_t flashPhase = kSteadyPhase;

  bool operator==(const ReminderNote&) const = default;
};

// The texts are cut to the bytes GBK would give them, on character boundaries;
// the note starts steady.
ReminderNote MakeReminderNote(int32_t kind, std::u16string_view headline, std::u16string_view detail);

// Whether an open note already shows what `candidate` would show: same kind, same
// text. Both are compared in their cut form, so a text longer than its field
// matches the window that shows its first bytes instead of opening another.
bool ShowsSameReminder(const ReminderNote& open, const ReminderNote& candidate);

void InvertFlashPhase(ReminderNote& note);

}  // namespace tockle
