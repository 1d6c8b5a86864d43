// The GDI/GDI+ canvas drawing into a real memory bitmap: where pixels land.
#include "forms/gdi_canvas_win.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace tockle {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 60;

// Paints through a GdiCanvas onto a 32-bit DIB and hands back its pixels (0x00RRGGBB).
std::vector<uint32_t> Paint(double scale, const std::function<void(Canvas&)>& draw) {
  // Sizes are truncated, for example 200x60 at scale 1.5 becomes 300x90.
  const int width = static_cast<int>(kWidth * scale);
  const int height = static_cast<int>(kHeight * scale);
  BITMAPINFO info{};
  // A negative height gives a top-down DIB, so row 0 is the top and pixels[y * width + x] is point
  // x,y.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP target = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(dc, target);
  {
    // The canvas goes out of scope before GdiFlush and the copy, so whatever it does when
    // destroyed reaches the bitmap before the pixels are read.
    GdiCanvas canvas(dc, width, height, scale, scale, Rgb(255, 255, 255));
    draw(canvas);
  }
  // Pending GDI calls must finish before the DIB memory is read directly.
  GdiFlush();
  std::vector<uint32_t> pixels(static_cast<uint32_t*>(bits), static_cast<uint32_t*>(bits) + width * height);
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(target);
  ReleaseDC(nullptr, screen);
  // The top byte is masked off so that white compares as exactly 0xFFFFFF whatever GDI left there.
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

// Leftmost and rightmost columns at or right of `fromX` holding a non-white pixel.
std::pair<int, int> InkColumns(const std::vector<uint32_t>& pixels, int width, int fromX) {
  // The search starts with left at width and right at -1, so a picture with no ink returns left
  // greater than right.
  int left = width;
  int right = -1;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const int x = static_cast<int>(i % width);
    if (x < fromX || pixels[i] == 0xFFFFFF) continue;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return {left, right};
}

TEST(GdiCanvasTest, TextAfterSmoothShapesLandsInItsScaledRectangle) {
  for (const double scale : {1.0, 1.5}) {
    const auto pixels = Paint(scale, [](Canvas& canvas) {
      // GDI+ shapes are drawn first, so the check also covers text drawn after smooth drawing,
      // landing at scaled coordinates.
      canvas.SelectSmoothPen(2, 0xFF000000);
      canvas.SelectSmoothFill(0);
      canvas.SelectPen(0, kBlack);
      canvas.DrawSmoothEllipse(5, 5, 20, 20);
      canvas.DrawSmoothLine(9, 15, 21, 15);
      canvas.SelectFont(u"黑体", 12, false);
      canvas.SetTextColor(kBlack);
      canvas.DrawTextIn(30, 10, 150, 20, u"添加闹钟", kTextLeft);
    });
    const int width = static_cast<int>(kWidth * scale);
    // Searching from x 28 skips the ellipse, which ends at 25, and the line, which ends at 21,
    // leaving only the text's ink.
    const auto [left, right] = InkColumns(pixels, width, static_cast<int>(28 * scale));
    EXPECT_GE(left, 30 * scale) << "scale " << scale;
    EXPECT_LE(left, 34 * scale) << "scale " << scale;
    // Allows up to 17 units per character after x 30.
    EXPECT_LE(right, (30 + 4 * 17) * scale) << "four 12-point characters, scale " << scale;
  }
}

// Dotted, one device pixel wide on the scaled rectangle's edges at every scale: nothing
// inside or outside it, and every other pixel of an edge inverted.
TEST(GdiCanvasTest, FocusRectangleIsDottedAndOnePixelWideOnTheScaledEdges) {
  for (const double scale : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    const auto pixels = Paint(scale, [](Canvas& canvas) {
      canvas.SetTextColor(Rgb(255, 0, 0));
      canvas.DrawFocusRect(10, 10, 40, 30);
    });
    const int width = static_cast<int>(kWidth * scale);
    // The rectangle 10,10 of size 40x30 covers up to 50,40 exclusive. At scale 1.5 that gives left
    // = top = 15, right = 74 and bottom = 59.
    const int left = static_cast<int>(std::lround(10 * scale));
    const int top = left;
    const int right = static_cast<int>(std::lround(50 * scale)) - 1;
    const int bottom = static_cast<int>(std::lround(40 * scale)) - 1;
    int topEdgeInk = 0;
    for (int y = 0; y < static_cast<int>(kHeight * scale); ++y) {
      for (int x = 0; x < width; ++x) {
        const uint32_t pixel = pixels[y * width + x];
        const bool onEdge = (x == left || x == right) && y >= top && y <= bottom;
        const bool onTopOrBottom = (y == top || y == bottom) && x >= left && x <= right;
        if (!onEdge && !onTopOrBottom) {
          ASSERT_EQ(pixel, 0xFFFFFFu) << x << "," << y;
          continue;
        }
        // The red text colour must not appear; edge pixels are only black or white.
        EXPECT_TRUE(pixel == 0xFFFFFF || pixel == 0) << x << "," << y << " is not black or white";
        if (y == top && pixel == 0) ++topEdgeInk;
      }
    }
    const int edge = right - left + 1;
    // At scale 1.5 the top edge is 60 pixels wide, so between 29 and 31 black pixels pass.
    EXPECT_GE(topEdgeInk, edge / 2 - 1) << "dotted: about every other pixel";
    EXPECT_LE(topEdgeInk, edge / 2 + 1);
  }
}

}  // namespace
}  // namespace tockle
