// Making, comparing and flashing reminder notes.
#include "reminders/reminder_note.h"

#include "core/gbk_text.h"

namespace tockle {

ReminderNote MakeReminderNote(int32_t kind, std::u16string_view headline, std::u16string_view detail) {
  return {kind, std::u16string(CutToGbkWidth(headline, kHeadlineBytes)),
          std::u16string(CutToGbkWidth(detail, kDetailBytes)), kSteadyPhase};
}

bool ShowsSameReminder(const ReminderNote& open, const ReminderNote& candidate) {
  // flashPhase is left out, so a note matches an open window whatever phase it is flashing in.
  return open.kind == candidate.kind && open.headline == candidate.headline &&
         open.detail == candidate.detail;
}

// Bitwise NOT maps kSteadyPhase 0 to kFlashPhase -1 and back, so repeated calls alternate.
void InvertFlashPhase(ReminderNote& note) { note.flashPhase = ~note.flashPhase; }

}  // namespace tockle
