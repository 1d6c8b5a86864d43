// The reminder window's creation, flashing, sound time-out, painting, dragging and closing.
#include "reminders/reminder_window_win.h"

#include <oleacc.h>
#include <shlwapi.h>

#include <cmath>
#include <string>

#include "forms/accessible_text_win.h"
#include "forms/controls_win.h"

namespace tockle {
namespace {

using namespace reminder_window;

// Open stores the note pointer under this property, NoteOf reads it, and Release removes it before
// the note is freed.
constexpr wchar_t kNoteProperty[] = L"TockleReminderNote";
constexpr wchar_t kClockPictureName[] = L"RCDATA_DOZAZO128";
constexpr UINT_PTR kTimer1Id = 103;
// The flash phase flips every 200 ms, five times a second, and each flip also gives the sound
// owner a chance to act.
constexpr unsigned kFlashIntervalMs = 200;
constexpr int kButtonFontPoints = 9;
constexpr wchar_t kButtonFontFace[] = L"Microsoft YaHei";

// The height comes from the point size at the vertical scale; width 0 lets GDI choose the width to
// match.
HFONT CreateFontOfPoints(const wchar_t* face, int points, const ScaleFactors& scale) {
  return CreateFontW(FontHeightPixels(points, scale.y), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face);
}

// Converts x, y, width and height in units to left, top, right and bottom in pixels. The right and
// bottom edges scale the sum x + width as one value, so neighbouring rectangles share rounded
// edges.
RECT PixelRect(const UnitRect& rect, const ScaleFactors& scale) {
  return {UnitsToPixels(rect.x, scale.x), UnitsToPixels(rect.y, scale.y),
          UnitsToPixels(rect.x + rect.width, scale.x), UnitsToPixels(rect.y + rect.height, scale.y)};
}

// Reinterprets UTF-16 as wchar_t, which is 16 bits on Windows. Text calls pass the length
// separately.
const wchar_t* Wide(std::u16string_view text) { return reinterpret_cast<const wchar_t*>(text.data()); }

}  // namespace

ReminderWindow::ReminderWindow(const ReminderNote& note, ReminderSoundOwner& soundOwner,
                               SnoozeHandler onSnooze)
    : note_(std::make_unique<ReminderNote>(note)), soundOwner_(soundOwner), onSnooze_(std::move(onSnooze)) {}

// While this object is whole, so that closing runs this window's own handlers.
ReminderWindow::~ReminderWindow() {
  // Skipped when Create never succeeded or the window has already been destroyed.
  if (Handle()) DestroyWindow(Handle());
  // The bitmap reads from the stream to its end: it goes first.
  clockPicture_.reset();
}

bool ReminderWindow::Open() {
  FormSpec spec;
  spec.className = kReminderWindowClass;
  spec.caption = L"提醒";
  spec.style = WS_POPUP | WS_BORDER | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  spec.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;
  spec.width = kReminderFormWidth;
  spec.height = kReminderFormHeight;
  spec.iconName = L"AAAAA_APPICON";
  // When creation fails, nothing else is made. Everything after this needs the handle or the scale
  // it brings.
  if (!Create(spec)) return false;
  // The pointer stays owned by note_. It stays valid until Release removes the property on
  // WM_DESTROY.
  SetPropW(Handle(), kNoteProperty, note_.get());
  CreateButtons();
  FitLines();
  LoadClockPicture();
  // The timer starts last, so the first flash finds the buttons, fitted lines and picture already
  // in place.
  timer1_ = std::make_unique<Timer>(Handle(), kTimer1Id, kFlashIntervalMs);
  timer1_->SetEnabled(true);
  return true;
}

void ReminderWindow::Show(ReminderOpening opening) {
  // Only the activated opening takes the focus; SW_SHOWNOACTIVATE leaves the keyboard with
  // whatever window had it.
  if (opening == ReminderOpening::kActivated) {
    ShowModeless(SW_SHOWNORMAL);
    SetFocus(button_);
  } else {
    ShowModeless(SW_SHOWNOACTIVATE);
  }
  AnnounceAlert(Handle());
}

const ReminderNote* ReminderWindow::NoteOf(HWND window) {
  DWORD processId = 0;
  // A property read from another process's window would be a meaningless address here. Windows of
  // the same class in other processes therefore yield null.
  GetWindowThreadProcessId(window, &processId);
  if (processId != GetCurrentProcessId()) return nullptr;
  return static_cast<const ReminderNote*>(GetPropW(window, kNoteProperty));
}

// "确定" first, so that it leads the tab order as well as holding the focus.
void ReminderWindow::CreateButtons() {
  // The font is made before the buttons, because CreateButton only applies buttonFont_ when it is
  // set.
  buttonFont_.Reset(CreateFontOfPoints(kButtonFontFace, kButtonFontPoints, Scale()));
  button_ = CreateButton(kOkButtonRect, L"确定", kCommand1Id);
  // The snooze button's handle is not kept; its clicks are recognised by kSnoozeButtonId alone.
  if (OffersSnooze(note_->kind)) CreateButton(kSnoozeButtonRect, L"5分钟后提醒", kSnoozeButtonId);
}

HWND ReminderWindow::CreateButton(const UnitRect& rect, const wchar_t* text, int id) {
  const RECT bounds = PixelRect(rect, Scale());
  HWND button = CreateWindowExW(
      0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER,
      bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, Handle(),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  // On failure the null handle goes back with no place remembered and no font set.
  if (!button) return button;
  RememberPlace(button, {rect.x, rect.y, rect.width, rect.height});
  if (buttonFont_) SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_.Get()), TRUE);
  return button;
}

// Closes like "确定", which ends its sound; the note goes to the handler first,
// as the closing releases it.
void ReminderWindow::OnSnooze() {
  if (note_ && onSnooze_) onSnooze_(*note_);
  Close();
}

// Once, as the note never changes: measured in the fonts the window writes with.
void ReminderWindow::FitLines() {
  // Pixel widths are turned back into units: dividing by the horizontal scale and rounding up, 151
  // pixels at scale 1.5 gives ceil(100.67) = 101 units.
  const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const auto measure = [&](std::u16string_view text, int points) {
    // The previous font is restored after each measurement, so the memory DC never holds a cached
    // font as it goes.
    const HGDIOBJ previous = SelectObject(dc.Get(), TextFont(points));
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), Wide(text), static_cast<int>(text.size()), &size);
    SelectObject(dc.Get(), previous);
    return static_cast<int>(std::ceil(size.cx / Scale().x));
  };
  // Every size measured is created and cached through TextFont, which is what lets DrawLine, being
  // const, find the line's font later.
  headline_ = FitReminderLine(note_->headline, measure);
  detail_ = FitReminderLine(note_->detail, measure);
}

HFONT ReminderWindow::TextFont(int points) {
  // operator[] inserts an empty entry on first use. If CreateFontW fails, the entry stays empty
  // and creation is tried again on the next call.
  UniqueFont& font = textFonts_[points];
  if (!font) font.Reset(CreateFontOfPoints(Wide(kReminderTextFace), points, Scale()));
  return font.Get();
}

void ReminderWindow::DrawLine(HDC dc, int y, const FittedReminderLine& line) const {
  const auto font = textFonts_.find(line.points);
  // A size that FitLines never measured has no font here, and its line is simply not drawn.
  if (font == textFonts_.end()) return;
  const HGDIOBJ previous = SelectObject(dc, font->second.Get());
  TextOutW(dc, UnitsToPixels(kReminderTextX, Scale().x), UnitsToPixels(y, Scale().y), Wide(line.text),
           static_cast<int>(line.text.size()));
  SelectObject(dc, previous);
}

// Kept for the window's life: the bitmap decodes from the stream as it needs to.
void ReminderWindow::LoadClockPicture() {
  HMODULE module = GetModuleHandleW(nullptr);
  // MAKEINTRESOURCEW(10) is RT_RCDATA. A missing resource leaves clockPicture_ null, and PaintBody
  // then draws the band without the picture.
  HRSRC resource = FindResourceW(module, kClockPictureName, MAKEINTRESOURCEW(10));
  if (!resource) return;
  HGLOBAL loaded = LoadResource(module, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return;
  pictureStream_ =
      ComPtr<IStream>(SHCreateMemStream(static_cast<const BYTE*>(bytes), SizeofResource(module, resource)));
  if (!pictureStream_) return;
  auto picture = std::make_unique<Gdiplus::Bitmap>(pictureStream_.Get());
  // pictureStream_ is kept even when decoding fails. Only a bitmap whose status is Ok is ever
  // painted.
  if (picture->GetLastStatus() == Gdiplus::Ok) clockPicture_ = std::move(picture);
}

void ReminderWindow::OnTimer() {
  // The timer is stopped for the step and started again only if the window still exists after the
  // sound owner's call.
  timer1_->SetEnabled(false);
  // PaintBody reads the flipped flashPhase for both the band colour and the picture's rectangle.
  InvertFlashPhase(*note_);
  Redraw();
  soundOwner_.OnReminderFlash();
  if (Handle()) timer1_->SetEnabled(true);
}

void ReminderWindow::OnPaint() {
  // The body is painted into a memory bitmap and copied with one BitBlt. Together with
  // WM_ERASEBKGND returning 1, the screen never shows a half-drawn frame.
  const PaintDc dc(Handle());
  RECT client;
  GetClientRect(Handle(), &client);
  const UniqueMemoryDc memory(CreateCompatibleDC(dc.Get()));
  const UniqueBitmap bitmap(CreateCompatibleBitmap(dc.Get(), client.right, client.bottom));
  // If either GDI object could not be made, nothing is drawn this time.
  if (!memory || !bitmap) return;
  const HGDIOBJ previous = SelectObject(memory.Get(), bitmap.Get());
  PaintBody(memory.Get(), client.right, client.bottom);
  BitBlt(dc.Get(), 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
  // The original bitmap goes back into the memory DC before both are destroyed, so the compatible
  // bitmap is not deleted while still selected.
  SelectObject(memory.Get(), previous);
}

void ReminderWindow::PaintBody(HDC dc, int width, int height) const {
  const RECT client{0, 0, width, height};
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  const RECT band = PixelRect(kReminderBandRect, Scale());
  const UniqueBrush bandBrush(CreateSolidBrush(ReminderBandColor(note_->kind, note_->flashPhase)));
  FillRect(dc, &band, bandBrush.Get());
  if (clockPicture_) {
    const RECT picture = PixelRect(ClockPictureRect(note_->flashPhase), Scale());
    Gdiplus::Graphics graphics(dc);
    // A kClockPictureSourceSize square from the bitmap's top left is stretched into the phase's
    // picture rectangle.
    graphics.DrawImage(
        clockPicture_.get(),
        Gdiplus::Rect(picture.left, picture.top, picture.right - picture.left, picture.bottom - picture.top),
        0, 0, kClockPictureSourceSize, kClockPictureSourceSize, Gdiplus::UnitPixel);
  }
  SetBkMode(dc, TRANSPARENT);
  // The white text is drawn without a background box, so the band shows through around the
  // letters.
  SetTextColor(dc, RGB(255, 255, 255));
  DrawLine(dc, kHeadlineY, headline_);
  DrawLine(dc, kDetailY, detail_);
}

// The fonts are made again at the new scale and the lines fitted again in them: a text cut
// to fit at one scale may fit whole at another.
void ReminderWindow::OnScaleChanged(const ScaleFactors& previous, const RECT& suggested) {
  // The new font is applied to the controls before the old one is released, so no button is ever
  // left pointing at a deleted font.
  UniqueFont buttonFont(CreateFontOfPoints(kButtonFontFace, kButtonFontPoints, Scale()));
  SetControlsFont(Handle(), buttonFont.Get());
  buttonFont_ = std::move(buttonFont);
  // Fonts of the old scale are dropped; FitLines creates the sizes it needs again. After Release,
  // note_ is null and there is nothing to fit.
  textFonts_.clear();
  if (note_) FitLines();
  Form::OnScaleChanged(previous, suggested);
}

void ReminderWindow::Release() {
  // On WM_DESTROY the timer stops first, so no flash reaches a freed note, and the property goes
  // before the note so NoteOf never returns a dangling pointer.
  if (timer1_) timer1_->SetEnabled(false);
  RemovePropW(Handle(), kNoteProperty);
  note_.reset();
}

LRESULT ReminderWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kCommand1Id && HIWORD(wParam) == BN_CLICKED) {
        // Close ends up in WM_CLOSE below, where the sound owner stops this window's sound.
        Close();
        return 0;
      }
      if (LOWORD(wParam) == kSnoozeButtonId && HIWORD(wParam) == BN_CLICKED) {
        OnSnooze();
        return 0;
      }
      // Enter and Esc from the dialog keys: Esc does what "确定" does.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        Close();
        return 0;
      }
      break;
    case DM_GETDEFID:
      // Enter presses the button that has the focus, "确定" unless Tab moved it.
      return MAKELRESULT(
          GetFocus() && GetParent(GetFocus()) == Handle() ? GetDlgCtrlID(GetFocus()) : kCommand1Id,
          DC_HASDEFID);
    case WM_TIMER:
      if (wParam == kTimer1Id) {
        OnTimer();
        return 0;
      }
      break;
    case WM_CLOSE:
      soundOwner_.OnReminderClosing(*this);
      // The break lets default processing go on to destroy the window after the sound owner has
      // been told.
      break;
    case WM_LBUTTONDOWN:
      // Releasing the capture and posing as a caption click makes a drag anywhere on the body move
      // the window.
      ReleaseCapture();
      SendMessageW(Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
      return 0;
    // Activated later by a click, the window hands the keys to "确定" as it does when it opens.
    case WM_SETFOCUS:
      if (button_) SetFocus(button_);
      return 0;
    case WM_GETOBJECT:
      // Screen readers get both lines with the alert role. Once Release has cleared note_, default
      // processing answers instead.
      if (note_) {
        const AccessibleText text{Wide(note_->headline), Wide(note_->detail), ROLE_SYSTEM_ALERT};
        if (const std::optional<LRESULT> answer = AnswerAccessibleObject(Handle(), wParam, lParam, text))
          return *answer;
      }
      break;
    case WM_ERASEBKGND:
      // Returning 1 reports the background as erased, because OnPaint covers the whole client area
      // itself.
      return 1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_DESTROY:
      // The note is released here while the window is still valid; default processing then
      // completes the destruction.
      Release();
      break;
    default:
      break;
  }
  return DefaultProcessing(message, wParam, lParam);
}

}  // namespace tockle
