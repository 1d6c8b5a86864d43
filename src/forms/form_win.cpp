// Window class registration, the message trampoline and modal/modeless showing of forms.
#include "forms/form_win.h"

#include "forms/controls_win.h"
#include "forms/failure_boundary_win.h"
#include "forms/screen_scale_win.h"

namespace tockle {

namespace {

constexpr wchar_t kObjectProperty[] = L"FCP_TYPE_PTR";
// A form created without a class name gets this prefix and a running number.
constexpr wchar_t kGeneratedClassPrefix[] = L"ZarWindowClass";

std::wstring GeneratedClassName() {
  static int counter = 0;
  return kGeneratedClassPrefix + std::to_wstring(++counter);
}

bool RegisterFormClass(const std::wstring& className, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.cbWndExtra = 4;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className.c_str();
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HICON LoadFormIcon(const std::wstring& name, int size) {
  if (name.empty()) return nullptr;
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON, size, size, 0));
}

HWND TopLevelOwner(HWND hwnd) {
  HWND owner = GetWindow(hwnd, GW_OWNER);
  return owner ? GetAncestor(owner, GA_ROOT) : nullptr;
}

}  // namespace

Form::~Form() {
  if (hwnd_) DestroyWindow(hwnd_);
}

// An owned form opens over its owner and takes the owner's scale; any other form takes the
// scale of the monitor Windows put it on, which a form made before its controls can still
// be sized to.
bool Form::Create(const FormSpec& spec) {
  className_ = spec.className.empty() ? GeneratedClassName() : spec.className;
  if (!RegisterFormClass(className_, &Form::Procedure)) return false;
  scale_ = spec.owner ? ScaleOf(spec.owner) : ScreenScale();
  CreateWindowExW(spec.exStyle, className_.c_str(), spec.caption.c_str(), spec.style,
                  UnitsToPixels(spec.x, scale_.x), UnitsToPixels(spec.y, scale_.y),
                  UnitsToPixels(spec.width, scale_.x), UnitsToPixels(spec.height, scale_.y), spec.owner,
                  nullptr, GetModuleHandleW(nullptr), this);
  if (!hwnd_) return false;
  const ScaleFactors monitor = WindowScale(hwnd_);
  if (!spec.owner && monitor != scale_) {
    scale_ = monitor;
    SetWindowPos(hwnd_, nullptr, 0, 0, UnitsToPixels(spec.width, scale_.x),
                 UnitsToPixels(spec.height, scale_.y), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  largeIcon_.Reset(LoadFormIcon(spec.iconName, 48));
  smallIcon_.Reset(LoadFormIcon(spec.iconName, 32));
  if (largeIcon_) SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon_.Get()));
  if (smallIcon_) SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.Get()));
  return true;
}

void Form::ShowModeless(int showCommand) { ShowWindow(hwnd_, showCommand); }

int Form::ShowModal(int showCommand) {
  HWND owner = TopLevelOwner(hwnd_);
  if (owner) EnableWindow(owner, FALSE);
  ShowWindow(hwnd_, showCommand);
  UpdateWindow(hwnd_);
  MSG message;
  while (hwnd_ && IsWindow(hwnd_)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    // The dialog keys go to the active window: the form, or a window clicked meanwhile,
    // such as a reminder, whose Enter and Esc would otherwise reach no one.
    HWND active = GetActiveWindow();
    if (hwnd_ && IsDialogMessageW(active ? active : hwnd_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (owner) {
    EnableWindow(owner, TRUE);
    OpenIcon(owner);
    SetForegroundWindow(owner);
    SetFocus(owner);
  }
  return modalResult;
}

void Form::Close() { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }

void Form::Redraw() {
  InvalidateRect(hwnd_, nullptr, FALSE);
  UpdateWindow(hwnd_);
}

void Form::Anchor(HWND child, unsigned edges) {
  RECT client;
  RECT bounds;
  GetClientRect(hwnd_, &client);
  GetWindowRect(child, &bounds);
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&bounds), 2);
  const ScaleFactors& scale = scale_;
  const RECT margins{PixelsToUnits(bounds.left, scale.x), PixelsToUnits(bounds.top, scale.y),
                     PixelsToUnits(client.right - bounds.right, scale.x),
                     PixelsToUnits(client.bottom - bounds.bottom, scale.y)};
  anchored_.push_back({child, edges, margins});
}

void Form::LayoutAnchoredChildren(int clientWidth, int clientHeight) {
  if (anchored_.empty()) return;
  const ScaleFactors& scale = scale_;
  const int width = PixelsToUnits(clientWidth, scale.x);
  const int height = PixelsToUnits(clientHeight, scale.y);
  HDWP batch = BeginDeferWindowPos(static_cast<int>(anchored_.size()));
  for (const AnchoredChild& item : anchored_) {
    RECT bounds;
    GetWindowRect(item.child, &bounds);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&bounds), 2);
    int left = PixelsToUnits(bounds.left, scale.x);
    int top = PixelsToUnits(bounds.top, scale.y);
    int childWidth = PixelsToUnits(bounds.right - bounds.left, scale.x);
    int childHeight = PixelsToUnits(bounds.bottom - bounds.top, scale.y);
    if (item.edges & kAnchorRight) {
      if (item.edges & kAnchorLeft) {
        childWidth = width - item.margins.left - item.margins.right;
      } else {
        left = width - item.margins.right - childWidth;
      }
    }
    if (item.edges & kAnchorBottom) {
      if (item.edges & kAnchorTop) {
        childHeight = height - item.margins.top - item.margins.bottom;
      } else {
        top = height - item.margins.bottom - childHeight;
      }
    }
    if (batch) {
      batch = DeferWindowPos(batch, item.child, nullptr, UnitsToPixels(left, scale.x),
                             UnitsToPixels(top, scale.y), UnitsToPixels(childWidth, scale.x),
                             UnitsToPixels(childHeight, scale.y), SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  if (batch) EndDeferWindowPos(batch);
}

ScaleFactors Form::ScaleOf(HWND window) {
  const auto* form = static_cast<const Form*>(GetPropW(window, kObjectProperty));
  return form ? form->scale_ : WindowScale(window);
}

// Laid out at this scale already (a form opened over its owner on another monitor), it
// only moves: Windows' suggestion would scale it twice.
void Form::OnScaleChanged(const ScaleFactors& previous, const RECT& suggested) {
  if (previous == scale_) {
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  LayOutControls(hwnd_, previous, scale_);
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The new scale comes from the message itself: Wine's GetDpiForWindow never changes.
// Nothing is painted in between, so no half-scaled window shows.
void Form::ChangeScale(const ScaleFactors& scale, const RECT& suggested) {
  const ScaleFactors previous = scale_;
  scale_ = scale;
  OnScaleChanged(previous, suggested);
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT Form::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultProcessing(message, wParam, lParam);
}

LRESULT Form::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

// A message whose handling failed gets Windows' default handling instead: for WM_PAINT that
// validates the window, so a failing paint is not asked for again and again.
LRESULT CALLBACK Form::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return GuardedCall(
      L"a window message", [&] { return Dispatch(hwnd, message, wParam, lParam); },
      [&] { return DefWindowProcW(hwnd, message, wParam, lParam); });
}

LRESULT Form::Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->hwnd_ = hwnd;
    SetPropW(hwnd, kObjectProperty, form);
  }
  auto* form = static_cast<Form*>(GetPropW(hwnd, kObjectProperty));
  if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_SIZE && wParam != SIZE_MINIMIZED)
    form->LayoutAnchoredChildren(LOWORD(lParam), HIWORD(lParam));
  if (message == WM_DPICHANGED && lParam != 0) {
    form->ChangeScale(ScaleFromDpiMessage(wParam), *reinterpret_cast<const RECT*>(lParam));
    return 0;
  }
  const LRESULT result = form->OnMessage(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    RemovePropW(hwnd, kObjectProperty);
    form->hwnd_ = nullptr;
    form->anchored_.clear();
    UnregisterClassW(form->className_.c_str(), GetModuleHandleW(nullptr));
  }
  return result;
}

}  // namespace tockle
