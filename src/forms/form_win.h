// A form: a top-level window whose messages reach a C++ object, laid out in layout units.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/win_handles_win.h"
#include "forms/scaling.h"

namespace tockle {

struct FormSpec {
  std::wstring className;  // empty: a generated "ZarWindowClass…" name
  std::wstring caption;
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD exStyle = 0;
  int x = 0;  // layout units
  int y = 0;
  int width = 0;
  int height = 0;
  HWND owner = nullptr;
  std::wstring iconName;  // icon resource for the large (48) and small (32) window icons
};

// Edges of the client area a child keeps its distance to when the form is resized.
enum AnchorEdges : unsigned {
  kAnchorLeft = 1,
  kAnchorTop = 2,
  kAnchorRight = 4,
  kAnchorBottom = 8,
};

class Form {
 public:
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  [[nodiscard]] bool Create(const FormSpec& spec);
  HWND Handle() const { return hwnd_; }

  void ShowModeless(int showCommand = SW_SHOW);
  // Runs until the form's window is gone; the owner is disabled meanwhile and
  // brought back to the foreground afterwards.
  int ShowModal(int showCommand = SW_SHOW);
  void Close();
  void Redraw();

  // Children with anchors follow the client size on WM_SIZE, in one deferred batch.
  void Anchor(HWND child, unsigned edges);
  int modalResult = 0;

  // The scale of the display the window is on: layout units to pixels for everything in it.
  const ScaleFactors& Scale() const { return scale_; }
  // The scale of a form's window, or of any other window as Windows reports it.
  static ScaleFactors ScaleOf(HWND window);

 protected:
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);
  // After WM_DPICHANGED has set the new scale: the controls go to their places at it
  // without a repaint, then the window to `suggested`. A form with fonts of its own
  // recreates them first. One repaint of everything follows.
  virtual void OnScaleChanged(const ScaleFactors& previous, const RECT& suggested);

 private:
  struct AnchoredChild {
    HWND child;
    unsigned edges;
    RECT margins;  // left, top, right and bottom distances in layout units at anchoring time
  };

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  static LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void LayoutAnchoredChildren(int clientWidth, int clientHeight);
  void ChangeScale(const ScaleFactors& scale, const RECT& suggested);

  HWND hwnd_ = nullptr;
  ScaleFactors scale_;
  std::wstring className_;
  UniqueIcon largeIcon_;
  UniqueIcon smallIcon_;
  std::vector<AnchoredChild> anchored_;
};

}  // namespace tockle
