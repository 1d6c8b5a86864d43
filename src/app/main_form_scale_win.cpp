// The main window on a display of another DPI: Windows' suggested place, the window's
// width and height kept in layout units, hit zones and tray icon at the new scale.
#include "app/main_form_win.h"
#include "forms/screen_geometry_win.h"
#include "mainwindow/main_window_rescale.h"

namespace tockle {

void MainForm::OnScaleChanged(const ScaleFactors& previous, const RECT& suggested) {
  if (shell_) shell_->SetScale(Scale());
  const ScreenRect rect = MainWindowRectAtNewScale(
      WindowBounds(Handle()), {suggested.left, suggested.top, suggested.right, suggested.bottom}, previous,
      Scale());
  SetWindowPos(Handle(), nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (trayIco1_) trayIco1_->SetDpi(DpiOfFactor(Scale().y));
}

}  // namespace tockle
