// A canvas that keeps every drawing call with the pen, brush, font and colours
// in force at the time, so a test can read what was painted.
#pragma once

#include <string>
#include <vector>

#include "forms/canvas.h"

namespace tockle {

enum class DrawKind {
  kRect,
  kLine,
  kTextAt,
  kTextIn,
  kOutlinedText,
  kEllipse,
  kSmoothLine,
  kRoundRect,
  kIcon,
  kFocusRect,
};

struct CanvasState {
  int penWidth = 1;
  Color penColor = kBlack;
  bool hasBrush = true;
  Color brush = kWhite;
  std::u16string face = u"Microsoft YaHei";
  int points = 9;
  bool bold = false;
  Color textColor = kBlack;
  float smoothPenWidth = 1;
  Argb smoothPen = 0xFF000000;
  Argb smoothFill = 0;
};

struct DrawCall {
  DrawKind kind = DrawKind::kRect;
  int x = 0;
  int y = 0;
  int width = 0;   // for lines: the end point's x
  int height = 0;  // for lines: the end point's y
  std::u16string text;
  uint32_t flags = 0;
  Color outline = 0;
  int radius = 0;
  IconRef icon;
  CanvasState state;
};

class RecordingCanvas final : public Canvas {
 public:
  std::vector<DrawCall> calls;

  void SelectPen(int width, Color color) override {
    state_.penWidth = width;
    state_.penColor = color;
  }
  void SelectBrush(Color color) override {
    state_.hasBrush = true;
    state_.brush = color;
  }
  void SelectNoBrush() override { state_.hasBrush = false; }
  void DrawRect(int x, int y, int width, int height) override { Add(DrawKind::kRect, x, y, width, height); }
  void DrawLine(int x1, int y1, int x2, int y2) override { Add(DrawKind::kLine, x1, y1, x2, y2); }

  void SelectFont(std::u16string_view face, int points, bool bold) override {
    state_.face = face;
    state_.points = points;
    state_.bold = bold;
  }
  void SetTextColor(Color color) override { state_.textColor = color; }
  // A stand-in for the font's metrics: a character of the Latin range half an em
  // wide, any other a whole em (the font's size at 96 units an inch).
  int TextWidth(std::u16string_view text) const override {
    int halfEms = 0;
    for (char16_t c : text) halfEms += c < 0x2000 ? 1 : 2;
    return (halfEms * state_.points * 96 / 72 + 1) / 2;
  }
  void DrawTextAt(int x, int y, std::u16string_view text) override {
    Add(DrawKind::kTextAt, x, y, 0, 0).text = text;
  }
  void DrawTextIn(int x, int y, int width, int height, std::u16string_view text, uint32_t flags) override {
    DrawCall& call = Add(DrawKind::kTextIn, x, y, width, height);
    call.text = text;
    call.flags = flags;
  }
  void DrawOutlinedTextIn(int x, int y, int width, int height, std::u16string_view text, uint32_t flags,
                          Color outline) override {
    DrawCall& call = Add(DrawKind::kOutlinedText, x, y, width, height);
    call.text = text;
    call.flags = flags;
    call.outline = outline;
  }

  void SelectSmoothPen(float width, Argb color) override {
    state_.smoothPenWidth = width;
    state_.smoothPen = color;
  }
  void SelectSmoothFill(Argb color) override { state_.smoothFill = color; }
  void DrawSmoothEllipse(int x, int y, int width, int height) override {
    Add(DrawKind::kEllipse, x, y, width, height);
  }
  void DrawSmoothLine(int x1, int y1, int x2, int y2) override { Add(DrawKind::kSmoothLine, x1, y1, x2, y2); }
  void DrawSmoothRoundRect(int x, int y, int width, int height, int radius) override {
    Add(DrawKind::kRoundRect, x, y, width, height).radius = radius;
  }
  void DrawIcon(IconRef icon, int x, int y, int width, int height) override {
    Add(DrawKind::kIcon, x, y, width, height).icon = icon;
  }
  void DrawFocusRect(int x, int y, int width, int height) override {
    Add(DrawKind::kFocusRect, x, y, width, height);
  }

  // The texts drawn, in order, with their calls.
  std::vector<const DrawCall*> Texts() const {
    std::vector<const DrawCall*> texts;
    for (const DrawCall& call : calls) {
      if (call.kind == DrawKind::kTextAt || call.kind == DrawKind::kTextIn ||
          call.kind == DrawKind::kOutlinedText) {
        texts.push_back(&call);
      }
    }
    return texts;
  }

 private:
  DrawCall& Add(DrawKind kind, int x, int y, int width, int height) {
    DrawCall& call = calls.emplace_back();
    call.kind = kind;
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    call.state = state_;
    return call;
  }

  CanvasState state_;
};

// How wide a recorded text came out, in the font it was drawn with.
inline int MeasuredWidth(const DrawCall& call) {
  RecordingCanvas canvas;
  canvas.SelectFont(call.state.face, call.state.points, call.state.bold);
  return canvas.TextWidth(call.text);
}

}  // namespace tockle
