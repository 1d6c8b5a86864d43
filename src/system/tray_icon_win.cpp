// Shell_NotifyIconW calls in the 952-byte layout every Windows version since XP accepts.
#include "system/tray_icon_win.h"

#include <algorithm>

#include "core/win_handles_win.h"
#include "forms/form_win.h"
#include "forms/menu_picture_win.h"
#include "system/window_commands_win.h"

namespace tockle {

namespace {

// Every cbSize is set to this, and the assert ties it to the shell's V2 layout size.
constexpr DWORD kNotifyIconDataSize = 952;
static_assert(NOTIFYICONDATAW_V2_SIZE == kNotifyIconDataSize);
// Passed as uTimeout with each balloon.
constexpr UINT kBalloonTimeoutMs = 5000;
constexpr int kMenuPictureSize = 16;

// Copies at most N-1 characters and always adds the terminator. A 200-character tip put into the
// 128-character szTip keeps 127.
template <std::size_t N>
void CopyCut(wchar_t (&target)[N], const std::wstring& text) {
  const std::size_t length = std::min(text.size(), N - 1);
  std::copy_n(text.data(), length, target);
  target[length] = L'\0';
}

using MetricsForDpiCall = int(WINAPI*)(int, UINT);

}  // namespace

// GetSystemMetricsForDpi came with Windows 10; before it the small icon size of the
// system's DPI is scaled to the one asked for.
int TrayIconSize(int dpi) {
  // Looked up once, on the first call, and cached; it stays null where user32 has no such export.
  static const auto metricsForDpi = reinterpret_cast<MetricsForDpiCall>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
  if (metricsForDpi) return metricsForDpi(SM_CXSMICON, static_cast<UINT>(dpi));
  const WindowDc screen(nullptr);
  // Fallback scaling: a small icon of 16 at 96 LOGPIXELSY, asked for at 144, gives MulDiv(16, 144,
  // 96) = 24.
  return MulDiv(GetSystemMetrics(SM_CXSMICON), dpi, GetDeviceCaps(screen.Get(), LOGPIXELSY));
}

UniqueIcon LoadTrayIcon(const std::wstring& name, int dpi) {
  const int size = TrayIconSize(dpi);
  // Loaded as a square of that size from the executable's own resources.
  return UniqueIcon(
      static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON, size, size, 0)));
}

// The starting DPI comes from the form's vertical scale. The registered message is what the window
// receives when the taskbar is recreated.
TrayIcon::TrayIcon(HWND window, UINT id, UINT callbackOffset, std::wstring iconName)
    : window_(window),
      id_(id),
      callbackOffset_(callbackOffset),
      iconName_(std::move(iconName)),
      dpi_(DpiOfFactor(Form::ScaleOf(window).y)),
      taskbarCreated_(RegisterWindowMessageW(L"TaskBarCreated")) {}

// Every shell call names the icon by this window and id, with the fixed cbSize.
NOTIFYICONDATAW TrayIcon::BaseData(UINT flags) const {
  NOTIFYICONDATAW data{};
  data.cbSize = kNotifyIconDataSize;
  data.hWnd = window_;
  data.uID = id_;
  data.uFlags = flags;
  return data;
}

bool TrayIcon::Show() {
  // An icon already shown is deleted first, so that NIM_ADD starts fresh.
  if (shown_) Hide();
  NOTIFYICONDATAW data = BaseData(NIF_MESSAGE | NIF_ICON | NIF_TIP);
  data.uCallbackMessage = CallbackMessage();
  const UniqueIcon icon = LoadTrayIcon(iconName_, dpi_);
  data.hIcon = icon.Get();
  CopyCut(data.szTip, tip_);
  // Records the shell's answer. After a failure Hide sends no delete, and a later Show tries the
  // add again.
  shown_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
  return shown_;
}

void TrayIcon::Hide() {
  // Makes the destructor's call harmless when nothing was added.
  if (!shown_) return;
  NOTIFYICONDATAW data = BaseData(0);
  Shell_NotifyIconW(NIM_DELETE, &data);
  shown_ = false;
}

void TrayIcon::SetTip(std::wstring tip) {
  // The tip is kept even while hidden, and Show applies it on the next add.
  tip_ = std::move(tip);
  if (!shown_) return;
  NOTIFYICONDATAW data = BaseData(NIF_TIP);
  CopyCut(data.szTip, tip_);
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TrayIcon::SetIcon(std::wstring iconName) {
  iconName_ = std::move(iconName);
  if (!shown_) return;
  NOTIFYICONDATAW data = BaseData(NIF_ICON);
  const UniqueIcon icon = LoadTrayIcon(iconName_, dpi_);
  data.hIcon = icon.Get();
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TrayIcon::SetDpi(int dpi) {
  // The same DPI does not reload the icon.
  if (dpi == dpi_) return;
  dpi_ = dpi;
  SetIcon(iconName_);
}

void TrayIcon::Balloon(const std::wstring& text, const std::wstring& title, DWORD infoFlags) {
  // A balloon needs an icon, so a hidden one is added first and then stays.
  if (!shown_) Show();
  NOTIFYICONDATAW data = BaseData(NIF_INFO);
  CopyCut(data.szInfo, text);
  CopyCut(data.szInfoTitle, title);
  data.dwInfoFlags = infoFlags;
  data.uTimeout = kBalloonTimeoutMs;
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

TrayMenu::TrayMenu(HWND window)
    : window_(window),
      menu_(CreatePopupMenu()),
      picture_(MenuPictureFromIcon(L"ICON_DR1", kMenuPictureSize)) {
  const struct {
    UINT id;
    const wchar_t* text;
  } items[] = {{kCommandShow, L"显示"}, {kCommandHide, L"隐藏"}, {0, nullptr}, {kCommandClose, L"关闭"}};
  for (const auto& item : items) {
    if (!item.text) {
      AppendMenuW(menu_.Get(), MF_SEPARATOR, 0, nullptr);
      continue;
    }
    AppendMenuW(menu_.Get(), MF_STRING, item.id, item.text);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    // Every command item gets the same picture, and TrayMenu keeps it alive as long as the menu.
    info.hbmpItem = picture_.Get();
    SetMenuItemInfoW(menu_.Get(), item.id, FALSE, &info);
  }
}

void TrayMenu::OnCallback(LPARAM lParam) {
  switch (LOWORD(lParam)) {
    case WM_LBUTTONDOWN:
      // The command picked is the opposite of the window's current visibility.
      PostMessageW(window_, WM_COMMAND, IsWindowVisible(window_) ? kCommandHide : kCommandShow, 0);
      break;
    case WM_RBUTTONDOWN: {
      POINT cursor;
      GetCursorPos(&cursor);
      // Without the foreground the menu would not close when the user clicks elsewhere.
      SetForegroundWindow(window_);
      // Without TPM_RETURNCMD, the item chosen reaches window_ as WM_COMMAND.
      TrackPopupMenu(menu_.Get(), TPM_LEFTBUTTON, cursor.x, cursor.y, 0, window_, nullptr);
      // A message posted after the menu closes, so the window processes one before the next right
      // click opens the menu again.
      PostMessageW(window_, WM_NULL, 0, 0);
      break;
    }
    // Every other notification, such as mouse moves, is ignored.
    default:
      break;
  }
}

}  // namespace tockle
