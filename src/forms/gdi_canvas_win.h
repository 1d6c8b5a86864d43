// The Win32 canvas: paints into one memory bitmap with GDI and GDI+ and copies
// it to the window when done, so a paint never flickers.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <functional>
#include <memory>
#include <string>

#include "core/win_handles_win.h"
#include "forms/canvas.h"

namespace tockle {

class GdiCanvas final : public Canvas {
 public:
  // `target` is the paint DC; width and height are the client size in pixels;
  // scaleX and scaleY turn layout units into pixels. Starts filled with `background`.
  GdiCanvas(HDC target, int width, int height, double scaleX, double scaleY,
            Color background = kButtonFaceColor);
  // Copies the finished picture to the target.
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  void SelectPen(int width, Color color) override;
  void SelectBrush(Color color) override;
  void SelectNoBrush() override;
  void DrawRect(int x, int y, int width, int height) override;
  void DrawLine(int x1, int y1, int x2, int y2) override;

  void SelectFont(std::u16string_view face, int points, bool bold) override;
  void SetTextColor(Color color) override;
  int TextWidth(std::u16string_view text) const override;
  void DrawTextAt(int x, int y, std::u16string_view text) override;
  void DrawTextIn(int x, int y, int width, int height, std::u16string_view text, uint32_t flags) override;
  void DrawOutlinedTextIn(int x, int y, int width, int height, std::u16string_view text, uint32_t flags,
                          Color outline) override;

  void SelectSmoothPen(float width, Argb color) override;
  void SelectSmoothFill(Argb color) override;
  void DrawSmoothEllipse(int x, int y, int width, int height) override;
  void DrawSmoothLine(int x1, int y1, int x2, int y2) override;
  void DrawSmoothRoundRect(int x, int y, int width, int height, int radius) override;

  void DrawIcon(IconRef icon, int x, int y, int width, int height) override;
  void DrawFocusRect(int x, int y, int width, int height) override;

 private:
  int X(int units) const;
  int Y(int units) const;
  RECT PixelRect(int x, int y, int width, int height) const;
  void ReplacePen(HPEN pen);
  void ReplaceBrush(HBRUSH brush);
  void ReplaceFont(HFONT font);
  void DrawTextPixels(RECT rect, std::u16string_view text, uint32_t flags);
  Gdiplus::Graphics& Smooth();
  void FinishSmooth();
  bool HasSmoothPen() const;

  HDC target_;
  int width_;
  int height_;
  double scaleX_;
  double scaleY_;
  UniqueMemoryDc memory_;
  UniqueBitmap bitmap_;
  HGDIOBJ previousBitmap_;
  HGDIOBJ previousPen_;
  HGDIOBJ previousBrush_;
  HGDIOBJ previousFont_;
  UniquePen pen_;      // empty: no outline
  UniqueBrush brush_;  // empty: no fill
  UniqueFont font_;
  std::u16string fontFace_;
  int fontPoints_ = 0;
  bool fontBold_ = false;
  Color textColor_ = kBlack;
  std::unique_ptr<Gdiplus::Graphics> graphics_;
  float smoothPenWidth_ = 1;
  Argb smoothPen_ = 0xFF000000;
  Argb smoothFill_ = 0;
};

// Answers WM_PAINT: the whole client area drawn through one canvas at the window's scale.
void PaintClientArea(HWND window, const std::function<void(Canvas&)>& draw);

}  // namespace tockle
