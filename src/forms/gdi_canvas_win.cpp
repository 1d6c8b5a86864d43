// The canvas over GDI and GDI+: a memory bitmap per paint, layout units scaled
// to pixels, GDI+ shapes anti-aliased through a scaling transform.
#include "forms/gdi_canvas_win.h"

#include <algorithm>
#include <cmath>

#include "forms/color.h"
#include "forms/form_win.h"

namespace tockle {
namespace {

// Counted in device pixels, not layout units: DrawOutlinedTextIn shifts the already scaled
// rectangle by up to this many pixels each way, so the outline stays the same width at every
// scale.
constexpr int kOutlineReach = 1;
// The constructor selects this font, so text drawn before any SelectFont call still has a font.
constexpr std::u16string_view kDefaultFace = u"Microsoft YaHei";
constexpr int kDefaultPoints = 9;

// The button-face colour and the system-colour lookup are read again on each call rather than
// kept.
COLORREF Resolve(Color color) {
  return ResolveColor(color, GetSysColor(COLOR_BTNFACE), [](int index) { return GetSysColor(index); });
}

// wchar_t and char16_t are both 16-bit UTF-16 units on Windows, so the data can be passed
// unchanged. The view need not end in a null, so callers also pass its length.
const wchar_t* Wide(std::u16string_view text) { return reinterpret_cast<const wchar_t*>(text.data()); }

// The Argb value is cast straight to Gdiplus::ARGB, so it must already be laid out as alpha, red,
// green, blue.
Gdiplus::Color GdiplusColor(Argb color) { return Gdiplus::Color(static_cast<Gdiplus::ARGB>(color)); }

}  // namespace

// Width and height are at least 1 pixel, so an empty client area still gets a bitmap. Member order
// matters: previousBitmap_ needs memory_ and bitmap_ to be built first, and the previous objects
// are kept so the destructor can select them back.
GdiCanvas::GdiCanvas(HDC target, int width, int height, double scaleX, double scaleY, Color background)
    : target_(target),
      width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      scaleX_(scaleX),
      scaleY_(scaleY),
      memory_(CreateCompatibleDC(target)),
      bitmap_(CreateCompatibleBitmap(target, width_, height_)),
      previousBitmap_(SelectObject(memory_.Get(), bitmap_.Get())),
      previousPen_(GetCurrentObject(memory_.Get(), OBJ_PEN)),
      previousBrush_(GetCurrentObject(memory_.Get(), OBJ_BRUSH)),
      previousFont_(GetCurrentObject(memory_.Get(), OBJ_FONT)) {
  // This brush only fills the background. It is never selected and is freed when the constructor
  // ends.
  const UniqueBrush fill(CreateSolidBrush(Resolve(background)));
  const RECT all{0, 0, width_, height_};
  FillRect(memory_.Get(), &all, fill.Get());
  // With a transparent background mode, text leaves no background box behind it.
  SetBkMode(memory_.Get(), TRANSPARENT);
  SelectPen(1, kBlack);
  SelectBrush(kWhite);
  SelectFont(kDefaultFace, kDefaultPoints, false);
  SetTextColor(kBlack);
}

// Releasing graphics_ first ensures GDI+ is done with the DC before the copy. Selecting the
// original objects back frees pen_, brush_, font_ and bitmap_ from the DC before the members that
// own them are destroyed.
GdiCanvas::~GdiCanvas() {
  graphics_.reset();
  BitBlt(target_, 0, 0, width_, height_, memory_.Get(), 0, 0, SRCCOPY);
  SelectObject(memory_.Get(), previousPen_);
  SelectObject(memory_.Get(), previousBrush_);
  SelectObject(memory_.Get(), previousFont_);
  SelectObject(memory_.Get(), previousBitmap_);
}

// Rounds to the nearest pixel: 7 units at a scale of 1.5 give 10.5, which becomes 11.
int GdiCanvas::X(int units) const { return static_cast<int>(std::lround(units * scaleX_)); }
int GdiCanvas::Y(int units) const { return static_cast<int>(std::lround(units * scaleY_)); }

// The far edge is scaled, not the width, so rectangles that share an edge in units also meet in
// pixels. For example, x=3 and width 3 at 1.5 give 5..9, and a neighbour starting at x=6 begins at
// 9.
RECT GdiCanvas::PixelRect(int x, int y, int width, int height) const {
  return RECT{X(x), Y(y), X(x + width), Y(y + height)};
}

// The new pen is selected before Reset releases the old one, so the old pen is no longer in the DC
// when it goes. A null pen selects the stock null pen.
void GdiCanvas::ReplacePen(HPEN pen) {
  SelectObject(memory_.Get(), pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
  pen_.Reset(pen);
}

void GdiCanvas::ReplaceBrush(HBRUSH brush) {
  SelectObject(memory_.Get(), brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
  brush_.Reset(brush);
}

void GdiCanvas::ReplaceFont(HFONT font) {
  SelectObject(memory_.Get(), font);
  font_.Reset(font);
}

// A width of zero or less means no outline. Any other width is at least one pixel: 1 unit at a
// scale of 0.4 rounds to 0 and is raised to 1.
void GdiCanvas::SelectPen(int width, Color color) {
  if (width <= 0) {
    ReplacePen(nullptr);
    return;
  }
  const int pixels = std::max(1, X(width));
  ReplacePen(CreatePen(PS_SOLID, pixels, Resolve(color)));
}

void GdiCanvas::SelectBrush(Color color) { ReplaceBrush(CreateSolidBrush(Resolve(color))); }

void GdiCanvas::SelectNoBrush() { ReplaceBrush(nullptr); }

// Without a pen GDI's Rectangle leaves the last row and column unfilled, so the
// fill goes through FillRect and covers exactly the rectangle.
void GdiCanvas::DrawRect(int x, int y, int width, int height) {
  const RECT rect = PixelRect(x, y, width, height);
  if (!pen_) {
    if (brush_) FillRect(memory_.Get(), &rect, brush_.Get());
    return;
  }
  Rectangle(memory_.Get(), rect.left, rect.top, rect.right, rect.bottom);
}

void GdiCanvas::DrawLine(int x1, int y1, int x2, int y2) {
  if (!pen_) return;
  MoveToEx(memory_.Get(), X(x1), Y(y1), nullptr);
  LineTo(memory_.Get(), X(x2), Y(y2));
}

void GdiCanvas::SelectFont(std::u16string_view face, int points, bool bold) {
  // The font is rebuilt only when the face, size or weight changes, or when no font is held.
  if (font_ && face == fontFace_ && points == fontPoints_ && bold == fontBold_) return;
  fontFace_ = face;
  fontPoints_ = points;
  fontBold_ = bold;
  // The face comes from the stored fontFace_, which ends in a null as CreateFontW requires. The
  // caller's view may not.
  ReplaceFont(CreateFontW(FontHeightPixels(points, scaleY_), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                          FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(fontFace_)));
}

void GdiCanvas::SetTextColor(Color color) {
  // Kept so DrawOutlinedTextIn can restore the text colour after drawing the outline.
  textColor_ = color;
  ::SetTextColor(memory_.Get(), Resolve(color));
}

int GdiCanvas::TextWidth(std::u16string_view text) const {
  SIZE size{};
  GetTextExtentPoint32W(memory_.Get(), Wide(text), static_cast<int>(text.size()), &size);
  // The width is measured in pixels with the selected font and rounded up to units so the text
  // fits: 31 pixels at 1.5 give 20.67, which becomes 21.
  return static_cast<int>(std::ceil(size.cx / scaleX_));
}

void GdiCanvas::DrawTextAt(int x, int y, std::u16string_view text) {
  TextOutW(memory_.Get(), X(x), Y(y), Wide(text), static_cast<int>(text.size()));
}

// The rectangle is taken by copy, so a flag that makes DrawTextW write into it leaves the caller's
// rectangle unchanged.
void GdiCanvas::DrawTextPixels(RECT rect, std::u16string_view text, uint32_t flags) {
  DrawTextW(memory_.Get(), Wide(text), static_cast<int>(text.size()), &rect, flags);
}

void GdiCanvas::DrawTextIn(int x, int y, int width, int height, std::u16string_view text, uint32_t flags) {
  DrawTextPixels(PixelRect(x, y, width, height), text, flags);
}

// The outline is one device pixel wide at every scale: nine copies around the
// text in the outline colour, then the text itself.
void GdiCanvas::DrawOutlinedTextIn(int x, int y, int width, int height, std::u16string_view text,
                                   uint32_t flags, Color outline) {
  const RECT rect = PixelRect(x, y, width, height);
  ::SetTextColor(memory_.Get(), Resolve(outline));
  for (int dy = -kOutlineReach; dy <= kOutlineReach; ++dy) {
    for (int dx = -kOutlineReach; dx <= kOutlineReach; ++dx) {
      RECT shifted = rect;
      OffsetRect(&shifted, dx, dy);
      DrawTextPixels(shifted, text, flags);
    }
  }
  ::SetTextColor(memory_.Get(), Resolve(textColor_));
  DrawTextPixels(rect, text, flags);
}

// The width is in layout units, because Smooth() scales everything. Widths below 1 count as no
// pen.
void GdiCanvas::SelectSmoothPen(float width, Argb color) {
  smoothPenWidth_ = width;
  smoothPen_ = color;
}

// A fill of 0 means no fill.
void GdiCanvas::SelectSmoothFill(Argb color) { smoothFill_ = color; }

// Made once per canvas, on the first smooth draw. The scale transform lets callers pass layout
// units straight through.
Gdiplus::Graphics& GdiCanvas::Smooth() {
  if (!graphics_) {
    graphics_ = std::make_unique<Gdiplus::Graphics>(memory_.Get());
    graphics_->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics_->ScaleTransform(static_cast<Gdiplus::REAL>(scaleX_), static_cast<Gdiplus::REAL>(scaleY_));
  }
  return *graphics_;
}

// GDI draws next on the same bitmap: GDI+ must have finished first.
void GdiCanvas::FinishSmooth() { graphics_->Flush(Gdiplus::FlushIntentionSync); }

bool GdiCanvas::HasSmoothPen() const { return smoothPenWidth_ >= 1; }

void GdiCanvas::DrawSmoothEllipse(int x, int y, int width, int height) {
  Gdiplus::Graphics& graphics = Smooth();
  if (smoothFill_ != 0) {
    const Gdiplus::SolidBrush brush(GdiplusColor(smoothFill_));
    graphics.FillEllipse(&brush, x, y, width, height);
  }
  if (HasSmoothPen()) {
    const Gdiplus::Pen pen(GdiplusColor(smoothPen_), smoothPenWidth_);
    graphics.DrawEllipse(&pen, x, y, width, height);
  }
  FinishSmooth();
}

void GdiCanvas::DrawSmoothLine(int x1, int y1, int x2, int y2) {
  if (!HasSmoothPen()) return;
  const Gdiplus::Pen pen(GdiplusColor(smoothPen_), smoothPenWidth_);
  Smooth().DrawLine(&pen, x1, y1, x2, y2);
  FinishSmooth();
}

void GdiCanvas::DrawSmoothRoundRect(int x, int y, int width, int height, int radius) {
  Gdiplus::Graphics& graphics = Smooth();
  // The corner diameter is twice the radius, limited by width and height and at least 1: radius 6
  // on a 40 by 10 rectangle gives 10. The four arcs go clockwise from the top-left corner.
  const int diameter = std::max(1, std::min({2 * radius, width, height}));
  Gdiplus::GraphicsPath path;
  path.AddArc(x, y, diameter, diameter, 180, 90);
  path.AddArc(x + width - diameter, y, diameter, diameter, 270, 90);
  path.AddArc(x + width - diameter, y + height - diameter, diameter, diameter, 0, 90);
  path.AddArc(x, y + height - diameter, diameter, diameter, 90, 90);
  path.CloseFigure();
  if (smoothFill_ != 0) {
    const Gdiplus::SolidBrush brush(GdiplusColor(smoothFill_));
    graphics.FillPath(&brush, &path);
  }
  if (HasSmoothPen()) {
    const Gdiplus::Pen pen(GdiplusColor(smoothPen_), smoothPenWidth_);
    graphics.DrawPath(&pen, &path);
  }
  FinishSmooth();
}

void GdiCanvas::DrawIcon(IconRef icon, int x, int y, int width, int height) {
  // A zero handle draws nothing. Otherwise the icon is stretched to the scaled rectangle.
  if (icon.handle == 0) return;
  const RECT rect = PixelRect(x, y, width, height);
  DrawIconEx(memory_.Get(), rect.left, rect.top, reinterpret_cast<HICON>(icon.handle), rect.right - rect.left,
             rect.bottom - rect.top, 0, nullptr, DI_NORMAL);
}

// DrawFocusRect inverts through a dotted pattern made of the DC's text and background
// colours: black on white inverts every dot, whatever text colour a page left selected.
void GdiCanvas::DrawFocusRect(int x, int y, int width, int height) {
  const RECT rect = PixelRect(x, y, width, height);
  const COLORREF text = ::SetTextColor(memory_.Get(), RGB(0, 0, 0));
  const COLORREF back = SetBkColor(memory_.Get(), RGB(255, 255, 255));
  ::DrawFocusRect(memory_.Get(), &rect);
  ::SetTextColor(memory_.Get(), text);
  SetBkColor(memory_.Get(), back);
}

void PaintClientArea(HWND window, const std::function<void(Canvas&)>& draw) {
  const PaintDc dc(window);
  RECT client;
  GetClientRect(window, &client);
  // ScaleOf gives a form's own scale, and the system's scale for any other window.
  const ScaleFactors scale = Form::ScaleOf(window);
  // The canvas is declared after dc, so it is destroyed first and copies its bitmap to the paint
  // DC while painting is still under way.
  GdiCanvas canvas(dc.Get(), client.right, client.bottom, scale.x, scale.y);
  draw(canvas);
}

}  // namespace tockle
