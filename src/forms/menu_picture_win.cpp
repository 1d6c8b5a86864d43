// Draws an icon into a 32-bit bitmap over the menu colour.
#include "forms/menu_picture_win.h"

#include <cstdint>

namespace tockle {

// Returns an empty bitmap when the icon cannot be loaded at the requested size.
UniqueBitmap MenuPictureFromIcon(const wchar_t* iconName, int size) {
  const UniqueIcon icon(
      static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), iconName, IMAGE_ICON, size, size, 0)));
  if (!icon) return UniqueBitmap();
  BITMAPINFO info{};
  // A negative height makes the section top-down, and at 32 bits each pixel is one uint32_t, so
  // the loop below covers exactly size * size pixels.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const WindowDc screen(nullptr);
  UniqueBitmap bitmap(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const UniqueMemoryDc memory(CreateCompatibleDC(screen.Get()));
  if (!bitmap || !memory || !bits) return UniqueBitmap();
  const HGDIOBJ previous = SelectObject(memory.Get(), bitmap.Get());
  const RECT area{0, 0, size, size};
  FillRect(memory.Get(), &area, GetSysColorBrush(COLOR_MENU));
  DrawIconEx(memory.Get(), 0, 0, icon.Get(), size, size, 0, nullptr, DI_NORMAL);
  // GDI may still be holding the fill and the icon drawing in its batch; flushing first makes them
  // land in the bits before they are edited directly.
  GdiFlush();
  auto* pixels = static_cast<uint32_t*>(bits);
  // BI_RGB leaves the top byte of each pixel unused, and this sets it to 255 on every pixel.
  for (int i = 0; i < size * size; ++i) pixels[i] |= 0xFF000000u;
  // The bitmap is deselected before the memory DC is deleted.
  SelectObject(memory.Get(), previous);
  return bitmap;
}

}  // namespace tockle
