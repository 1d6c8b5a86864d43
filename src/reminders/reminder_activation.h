// Whether a reminder window that opens takes the keyboard. Not while an editor is open:
// what the user types there would land in the reminder, and Enter would dismiss it unread.
#pragma once

namespace tockle {

enum class ReminderOpening {
  kActivated,          // in front with the focus on "确定"
  kWithoutActivation,  // on top, flashing and sounding, but the keys stay where they were
};

// The editors open right now, as told by whoever opens them.
class OpenEditors {
 public:
  void Opened() { ++count_; }
  // A closing never told of an opening is ignored.
  void Closed() {
    if (count_ > 0) --count_;
  }
  [[nodiscard]] ReminderOpening OpeningOfNewReminder() const;

 private:
  int count_ = 0;
};

// An editor is open from construction to destruction.
class EditorOpenScope {
 public:
  explicit EditorOpenScope(OpenEditors& editors) : editors_(editors) { editors_.Opened(); }
  EditorOpenScope(const EditorOpenScope&) = delete;
  EditorOpenScope& operator=(const EditorOpenScope&) = delete;
  ~EditorOpenScope() { editors_.Closed(); }

 private:
  OpenEditors& editors_;
};

}  // namespace tockle
