// Opening reminder windows: the duplicate check over every window of the class,
// placement in the first cell none of them covers, and the kind's looping sound.
#include "reminders/reminder_windows_win.h"

#include <algorithm>

#include "forms/screen_geometry_win.h"
#include "forms/window_list_win.h"
#include "reminders/reminder_look.h"
#include "reminders/reminder_placement.h"

namespace tockle {
namespace {

void Place(HWND window, const std::vector<ScreenRect>& open) {
  const ScreenRect bounds = WindowBounds(window);
  const ScreenPoint at = ReminderWindowPosition(WorkAreaOf(window), bounds.Width(), bounds.Height(), open);
  SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

ReminderWindows::ReminderWindows(std::u16string executableFolder, ReminderSound& sound, const Clock& clock,
                                 SnoozeHandler onSnooze, ExecutionState* executionState)
    : executableFolder_(std::move(executableFolder)),
      sound_(sound),
      clock_(clock),
      onSnooze_(std::move(onSnooze)),
      awake_(executionState ? *executionState : systemState_) {}

void ReminderWindows::ShowReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) {
  Open(kind, headline, detail, SoundLength::kSpan);
}

void ReminderWindows::ShowLateReminder(int32_t kind, std::u16string_view headline,
                                       std::u16string_view detail) {
  Open(kind, headline, detail, SoundLength::kOnce);
}

void ReminderWindows::Open(int32_t kind, std::u16string_view headline, std::u16string_view detail,
                           SoundLength length) {
  ForgetClosedWindows();
  const ReminderNote note = MakeReminderNote(kind, headline, detail);
  std::vector<ScreenRect> open;
  for (HWND window : TopLevelWindowsOfClass(kReminderWindowClass)) {
    open.push_back(WindowBounds(window));
    const ReminderNote* open = ReminderWindow::NoteOf(window);
    if (open && ShowsSameReminder(*open, note)) return;
  }
  auto reminder = std::make_unique<ReminderWindow>(note, *this, onSnooze_);
  // Without a window nothing could silence the sound early, so none is started.
  if (!reminder->Open()) return;
  // Placed before it shows, so it never appears for a moment in the corner.
  Place(reminder->Handle(), open);
  if (length == SoundLength::kSpan) span_.Begin(reminder.get(), kind, clock_.Ticks());
  reminder->Show(editors_.OpeningOfNewReminder());
  windows_.push_back(std::move(reminder));
  if (length == SoundLength::kSpan) {
    PlaySoundOf(kind);
  } else if (!sound_.PlayOnce(executableFolder_ + std::u16string(ReminderSoundFile(kind)))) {
    sound_.PlayBuiltInOnce(BuiltInSoundName(kind));
  }
  awake_.Follow(span_.AnySounding());
}

void ReminderWindows::OnReminderClosing(const ReminderWindow& window) {
  Apply(span_.Closed(&window, clock_.Ticks()));
}

void ReminderWindows::OnReminderFlash() { Apply(span_.At(clock_.Ticks())); }

void ReminderWindows::Apply(SoundChange change) {
  if (change.action == SoundChange::kStop) sound_.StopAll();
  if (change.action == SoundChange::kPlay) PlaySoundOf(change.kind);
  awake_.Follow(span_.AnySounding());
}

// A file of the kind's name beside the exe is the user's choice; without one the
// program's own sound plays.
void ReminderWindows::PlaySoundOf(int32_t kind) {
  if (!sound_.PlayLooping(executableFolder_ + std::u16string(ReminderSoundFile(kind))))
    sound_.PlayBuiltInLooping(BuiltInSoundName(kind));
}

// A closed window's object is kept until here: it cannot delete itself while its
// own messages are being handled.
void ReminderWindows::ForgetClosedWindows() {
  std::erase_if(windows_,
                [](const std::unique_ptr<ReminderWindow>& reminder) { return !reminder->IsOpen(); });
}

}  // namespace tockle
