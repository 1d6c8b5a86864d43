// The drawing surface the main window and its pages paint on, in layout units
// (1/96 inch); each implementation scales to device pixels itself.
#pragma once

#include <cstdint>
#include <string_view>

namespace tockle {

// A GDI colour 0x00BBGGRR, or a system colour: low 24 bits 0x7F7F7F with the
// system colour index in the top byte.
using Color = uint32_t;
// A GDI+ colour 0xAARRGGBB.
using Argb = uint32_t;

constexpr Color Rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | (green << 8) | (blue << 16); }
constexpr uint32_t RedOf(Color color) { return color & 0xFF; }
constexpr uint32_t GreenOf(Color color) { return (color >> 8) & 0xFF; }
constexpr uint32_t BlueOf(Color color) { return (color >> 16) & 0xFF; }

constexpr Color kSystemColorMarker = 0x7F7F7F;
constexpr Color SystemColor(uint32_t index) { return (index << 24) | kSystemColorMarker; }
constexpr bool IsSystemColor(Color color) { return (color & 0xFFFFFF) == kSystemColorMarker; }
constexpr uint32_t SystemColorIndex(Color color) { return color >> 24; }

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kActiveCaptionColor = SystemColor(2);
constexpr Color kInactiveCaptionColor = SystemColor(3);
constexpr Color kButtonFaceColor = SystemColor(15);

// DrawText flag combinations: single line, vertically centred, aligned as named.
enum TextFlags : uint32_t {
  kTextLeft = 36,
  kTextCentre = 37,
  kTextRight = 38,
  kTextLeftEllipsis = 32804,
  kTextCentreEllipsis = 32805,
};

// An opaque icon handle handed over by the window system (an HICON on Windows).
struct IconRef {
  uintptr_t handle = 0;
};

// How wide a text comes out in the current font, in layout units, rounded up.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int TextWidth(std::u16string_view text) const = 0;
};

class Canvas : public TextMeasure {
 public:
  // Width 0 selects no pen.
  virtual void SelectPen(int width, Color color) = 0;
  virtual void SelectBrush(Color color) = 0;
  virtual void SelectNoBrush() = 0;
  // Outlined with the current pen, filled with the current brush.
  virtual void DrawRect(int x, int y, int width, int height) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;

  virtual void SelectFont(std::u16string_view face, int points, bool bold) = 0;
  virtual void SetTextColor(Color color) = 0;
  virtual void DrawTextAt(int x, int y, std::u16string_view text) = 0;
  virtual void DrawTextIn(int x, int y, int width, int height, std::u16string_view text, uint32_t flags) = 0;
  // The text in the current text colour over a one-pixel outline of the given colour.
  virtual void DrawOutlinedTextIn(int x, int y, int width, int height, std::u16string_view text,
                                  uint32_t flags, Color outline) = 0;

  // Anti-aliased shapes. A pen narrower than 1 draws no outline; a fill of 0 fills nothing.
  virtual void SelectSmoothPen(float width, Argb color) = 0;
  virtual void SelectSmoothFill(Argb color) = 0;
  virtual void DrawSmoothEllipse(int x, int y, int width, int height) = 0;
  virtual void DrawSmoothLine(int x1, int y1, int x2, int y2) = 0;
  virtual void DrawSmoothRoundRect(int x, int y, int width, int height, int radius) = 0;

  virtual void DrawIcon(IconRef icon, int x, int y, int width, int height) = 0;

  // The system's dotted keyboard-focus rectangle, one device pixel wide at every scale.
  virtual void DrawFocusRect(int x, int y, int width, int height) = 0;
};

}  // namespace tockle
