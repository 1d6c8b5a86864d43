// "FormX", one reminder window: a flashing band with the clock picture and two
// lines of text, and the "确定" button that closes it and ends its sound.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <functional>
#include <map>
#include <memory>

#include "forms/form_win.h"
#include "forms/timer_win.h"
#include "reminders/reminder_activation.h"
#include "reminders/reminder_look.h"
#include "reminders/reminder_note.h"

namespace tockle {

// The buttons' control ids, one list for the window and for what looks for its buttons.
namespace reminder_window {
inline constexpr int kCommand1Id = 102;  // 确定
inline constexpr int kSnoozeButtonId = 104;
}  // namespace reminder_window

inline constexpr wchar_t kReminderWindowClass[] = L"TockleClockX";

// Told the note of a window closed with "5分钟后提醒".
using SnoozeHandler = std::function<void(const ReminderNote&)>;

class ReminderWindow;

// The owner of the sound that all reminder windows share.
class ReminderSoundOwner {
 public:
  virtual ~ReminderSoundOwner() = default;
  // Before the window goes: its sound ends, and only its own.
  virtual void OnReminderClosing(const ReminderWindow& window) = 0;
  // On every flash of any window: the sound's three minutes may have run out.
  virtual void OnReminderFlash() = 0;
};

class ReminderWindow final : public Form {
 public:
  // `soundOwner` is shared by all reminder windows and outlives them.
  ReminderWindow(const ReminderNote& note, ReminderSoundOwner& soundOwner, SnoozeHandler onSnooze);
  ~ReminderWindow() override;

  // Creates the window hidden at (0, 0) with its button, timer and note.
  bool Open();
  // Activated: in front with the focus on "确定". Either way screen readers hear of it.
  void Show(ReminderOpening opening);
  bool IsOpen() const { return Handle() != nullptr; }

  // The note of a reminder window of this process; null for any other window.
  static const ReminderNote* NoteOf(HWND window);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnScaleChanged(const ScaleFactors& previous, const RECT& suggested) override;

 private:
  void CreateButtons();
  HWND CreateButton(const UnitRect& bounds, const wchar_t* text, int id);
  void OnSnooze();
  void FitLines();
  HFONT TextFont(int points);
  void DrawLine(HDC dc, int y, const FittedReminderLine& line) const;
  void LoadClockPicture();
  void OnTimer();
  void OnPaint();
  void PaintBody(HDC dc, int width, int height) const;
  void Release();

  std::unique_ptr<ReminderNote> note_;
  ReminderSoundOwner& soundOwner_;
  SnoozeHandler onSnooze_;
  HWND button_ = nullptr;
  UniqueFont buttonFont_;
  // The reminder font by size: most windows need only the usual one.
  std::map<int, UniqueFont> textFonts_;
  // The note's two lines as they fit the window.
  FittedReminderLine headline_;
  FittedReminderLine detail_;
  std::unique_ptr<Timer> timer1_;
  ComPtr<IStream> pictureStream_;
  std::unique_ptr<Gdiplus::Bitmap> clockPicture_;
};

}  // namespace tockle
