// The main window's wiring: Windows messages in, calls on the program's logic out.
#include "app/main_form_win.h"

#include "core/entry_tags.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "editors/alarm_editor_win.h"
#include "editors/countdown_editor_win.h"
#include "editors/dated_entry_editor_win.h"
#include "forms/gdi_canvas_win.h"
#include "forms/message_box_placement_win.h"
#include "forms/screen_geometry_win.h"
#include "forms/wide_text_win.h"
#include "store/app_data_file.h"
#include "system/autostart_shortcut_win.h"
#include "system/window_placement_win.h"

namespace tockle {

namespace {

constexpr UINT kOpenAlarmEditor = WM_APP + 6;
constexpr UINT kOpenCountdownEditor = WM_APP + 7;
constexpr UINT kOpenDatedEntryEditor = WM_APP + 8;
constexpr UINT kActivationSettled = WM_APP + 12;
constexpr UINT kDataFileNotSaved = WM_APP + 13;
constexpr UINT kTrayIconId = 103;
constexpr UINT kTrayCallbackOffset = 400;

}  // namespace

MainForm::MainForm(const AppInfo& info)
    : info_(info), file_(info.executableFolder + std::u16string(kDataFileName)) {}

MainForm::~MainForm() { StopCatchingEscapeKey(winHook1_); }

bool MainForm::Create() {
  FormSpec spec;
  spec.className = kClassName;
  spec.caption = L"简易Tockle";
  spec.style = WS_POPUP | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  spec.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
  spec.width = kDesignWidth;
  spec.height = kDesignHeight;
  spec.iconName = L"ICON_DR1";
  if (!Form::Create(spec)) return false;
  // Posted, not shown here: a save runs inside editors and the tick, which a modal box would re-enter.
  file_.ReportFirstFailedWrite([window = Handle()] { PostMessageW(window, kDataFileNotSaved, 0, 0); });
  trayIco1_ = std::make_unique<TrayIcon>(Handle(), kTrayIconId, kTrayCallbackOffset, L"ICON_DR2");
  commands_ = std::make_unique<WindowCommands>(Handle(), *trayIco1_, data_.settings, file_);
  settingsEffects_ = std::make_unique<SettingsEffects>(Handle(), *trayIco1_, Wide(info_.executableFolder),
                                                       Wide(info_.executableName));
  CatchEscapeKey(winHook1_, Handle());
  sizingCursor_ = LoadCursorW(nullptr, IDC_SIZENS);
  shell_ = std::make_unique<MainWindowShell>(data_, view_, file_, clock_, static_cast<MainWindowHost&>(*this),
                                             Scale());
  accessibility_ = std::make_unique<MainWindowAccessibility>(Handle(), *shell_);
  reminderWindows_ = std::make_unique<ReminderWindows>(info_.executableFolder, sound_, clock_,
                                                       [this](const ReminderNote& note) {
                                                         tick_->Snooze(note);
                                                         pacing_->FollowDueMoments();
                                                       });
  tick_ = std::make_unique<ReminderTick>(data_, view_, file_, clock_, static_cast<ReminderHost&>(*this));
  pacing_ = std::make_unique<TickPacing>(Handle(), *tick_);
  return true;
}

void MainForm::Load() {
  const std::wstring caption = Wide(MainCaption(info_));
  SetWindowTextW(Handle(), caption.c_str());
  trayIco1_->SetTip(caption);
  trayMenu_ = std::make_unique<TrayMenu>(Handle());
  LoadAppData(data_, file_, clock_, *this);
  view_.page = data_.page;
  InstallMessageBoxPlacement();
  if (ShowWindowAtStart(data_.settings, file_.Snapshot()))
    PostMessageW(Handle(), WM_COMMAND, kCommandShow, 0);
}

void MainForm::ShowTrayIcon(bool shown) {
  if (shown) {
    trayIco1_->Show();
  } else {
    trayIco1_->Hide();
  }
}

void MainForm::StartTimeCheck() { timeCheck_ = StartOnlineTimeCheck(Handle()); }

bool MainForm::AutostartShortcutExists() {
  settingsEffects_->KeepAutostartOnThisProgram();
  return tockle::AutostartShortcutExists();
}

void MainForm::PlaceWindow(const AppSettings& settings, const DataFile& file) {
  PlaceMainWindow(Handle(), settings, file);
}

void MainForm::ReportUnreadableDataFile(std::u16string_view message) {
  MessageBoxW(Handle(), Wide(message).c_str(), L"Tockle", MB_OK | MB_ICONERROR);
}

void MainForm::ReportUnsavedDataFile() {
  MessageBoxW(Handle(), Wide(UnsavedDataFileMessage(file_.Path())).c_str(), L"Tockle",
              MB_OK | MB_ICONWARNING);
}

void MainForm::OnTimer() {
  pacing_->Tick();
  FollowActivation();
  TellReadersOfTheMinute();
}

void MainForm::FollowActivation() {
  if (!shell_ || !IsWindowVisible(Handle())) return;
  const bool active = GetForegroundWindow() == Handle();
  if (view_.inactive != active) return;
  shell_->Activation(active);
}

void MainForm::ShowReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) {
  reminderWindows_->ShowReminder(kind, headline, detail);
}

void MainForm::ShowLateReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) {
  reminderWindows_->ShowLateReminder(kind, headline, detail);
}

void MainForm::RedrawMainWindow() { Redraw(); }

int MainForm::WindowHeight() const { return WindowBounds(Handle()).Height(); }

ScreenRect MainForm::WindowRect() const { return WindowBounds(Handle()); }

void MainForm::ShowSizingCursor() { SetCursor(sizingCursor_); }

void MainForm::CapturePointer() { SetCapture(Handle()); }

void MainForm::ReleasePointer() { ReleaseCapture(); }

void MainForm::ResizeHeight(int pixels) {
  SetWindowPos(Handle(), nullptr, 0, 0, WindowBounds(Handle()).Width(), pixels,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainForm::RunMoveLoop() {
  ReleaseCapture();
  SendMessageW(Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void MainForm::Redraw() { Form::Redraw(); }

// The form's class carries no icon; the window's own small icon is the one set from ICON_DR1.
IconRef MainForm::SmallIcon() const {
  return {static_cast<uintptr_t>(SendMessageW(Handle(), WM_GETICON, ICON_SMALL, 0))};
}

std::u16string MainForm::Caption() const {
  wchar_t caption[256] = {};
  const int length = GetWindowTextW(Handle(), caption, 256);
  return std::u16string(caption, caption + length);
}

// Leave tracking is asked for on pointer moves, once until the leave arrives: asking on
// every hit test makes Wine answer with a leave at once, over and over.
void MainForm::TrackPointerLeave() {
  if (trackingLeave_) return;
  TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), HOVER_DEFAULT};
  trackingLeave_ = TrackMouseEvent(&track) != FALSE;
}

// Wine also reports a leave when a button goes down, though the pointer has not moved;
// taken at its word that would drop the press and no click would ever happen.
bool MainForm::PointerStillOverWindow() const {
  POINT cursor;
  RECT window;
  return GetCursorPos(&cursor) && GetWindowRect(Handle(), &window) && PtInRect(&window, cursor);
}

// The editors run their modal loops once the click's button-up has been handled: a loop
// nested in that handler leaves Wine delivering no further clicks to this window.
// Posted by id, not position: the lists may be re-sorted before the editor opens.
void MainForm::OpenAlarmEditor(int entry) {
  PostMessageW(Handle(), kOpenAlarmEditor, EntryIdAtPosition(data_, data_.alarms, entry), 0);
}

void MainForm::OpenCountdownEditor() { PostMessageW(Handle(), kOpenCountdownEditor, 0, 0); }

void MainForm::OpenDatedEntryEditor(DatedList list, int entry) {
  auto& entries = DatedEntries(data_, list);
  PostMessageW(Handle(), kOpenDatedEntryEditor, static_cast<WPARAM>(list),
               static_cast<LPARAM>(EntryIdAtPosition(data_, entries, entry)));
}

SettingsHost& MainForm::Settings() { return *settingsEffects_; }

bool MainForm::OnPointerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Signed: with the pointer captured, positions left of or above the client area are negative.
  const int x = static_cast<short>(LOWORD(lParam));
  const int y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_MOUSEMOVE:
      TrackPointerLeave();
      shell_->PointerMove(x, y, static_cast<uint32_t>(wParam));
      return true;
    case WM_LBUTTONDOWN:
      shell_->LeftButtonDown(x, y);
      return true;
    case WM_LBUTTONUP:
      shell_->LeftButtonUp(x, y);
      return true;
    case WM_RBUTTONDOWN:
      shell_->RightButtonDown(y);
      return true;
    case WM_MOUSEWHEEL:
      shell_->Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return true;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      if (!PointerStillOverWindow()) shell_->PointerLeft();
      return true;
    default:
      return false;
  }
}

void MainForm::OnPaint() {
  PaintClientArea(Handle(), [this](Canvas& canvas) { shell_->Paint(canvas); });
}

void MainForm::OnDestroy() {
  pacing_->Stop();
  trayIco1_->Hide();
  StopCatchingEscapeKey(winHook1_);
  // Wakes the message loop, which then finds the main window gone.
  PostQuitMessage(0);
}

LRESULT MainForm::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (trayIco1_ && message == trayIco1_->CallbackMessage()) {
    if (trayMenu_) trayMenu_->OnCallback(lParam);
    return 0;
  }
  if (trayIco1_ && message == trayIco1_->TaskbarCreatedMessage()) {
    trayIco1_->SetWindow(Handle());
    trayIco1_->Show();
    return 0;
  }
  LRESULT keyboardResult = 0;
  if (shell_ && OnKeyboardMessage(message, wParam, lParam, keyboardResult)) return keyboardResult;
  if (shell_ && OnPointerMessage(message, wParam, lParam)) return 0;
  if (settingsEffects_ && settingsEffects_->OnMessage(message)) return 0;
  switch (message) {
    // The header shows the message's word at once, then what Windows holds once the switch
    // is over: under a window manager Wine can end a start-up's activations with the window in
    // the foreground but its last word "inactive", and a click then changes nothing.
    case WM_NCACTIVATE:
      if (shell_) shell_->Activation(wParam != 0);
      PostMessageW(Handle(), kActivationSettled, 0, 0);
      break;
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
      PostMessageW(Handle(), kActivationSettled, 0, 0);
      break;
    case kActivationSettled:
      FollowActivation();
      return 0;
    case kDataFileNotSaved:
      ReportUnsavedDataFile();
      return 0;
    case WM_WINDOWPOSCHANGED:
      if (pacing_ && (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW))
        pacing_->WindowShown();
      break;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = {UnitsToPixels(kWindowWidth, Scale().x),
                                UnitsToPixels(kMinimumWindowHeight, Scale().y)};
      limits->ptMaxTrackSize.x = UnitsToPixels(kWindowWidth, Scale().x);
      return 0;
    }
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    // Whatever the editor changed shows at once, not at the window's reactivation. While it
    // is open, reminders leave it the keyboard.
    case kOpenAlarmEditor: {
      const EditorOpenScope editorOpen(reminderWindows_->Editors());
      tockle::OpenAlarmEditor(Handle(), data_, file_, clock_, static_cast<uint32_t>(wParam));
      Redraw();
      return 0;
    }
    case kOpenCountdownEditor: {
      const EditorOpenScope editorOpen(reminderWindows_->Editors());
      tockle::OpenCountdownEditor(Handle(), data_, file_, clock_);
      Redraw();
      return 0;
    }
    case kOpenDatedEntryEditor: {
      const EditorOpenScope editorOpen(reminderWindows_->Editors());
      tockle::OpenDatedEntryEditor(Handle(), data_, file_, clock_, static_cast<DatedList>(wParam),
                                   static_cast<uint32_t>(lParam));
      Redraw();
      return 0;
    }
    // Alt+F4 does what the close button does: with "点关闭按钮为隐藏" on it only hides.
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        PressCloseButton(data_.settings, *settingsEffects_);
        return 0;
      }
      break;
    case kClockNotSet:
      ReportClockNotSet(Handle(), *trayIco1_, OptionOn(data_.settings, kOptionTrayIcon),
                        static_cast<int64_t>(lParam));
      return 0;
    case kEscapePressed:
      PressEscape(data_.settings, *settingsEffects_);
      return 0;
    case WM_COMMAND:
      if (commands_ && commands_->Run(LOWORD(wParam))) return 0;
      break;
    case WM_TIMER:
      if (pacing_ && pacing_->IsTickTimer(wParam)) {
        OnTimer();
        return 0;
      }
      break;
    // Sent to every top-level window when the clock is set. Hidden, the tick may be asleep
    // until the next minute by the old clock; it looks at the new time at once instead.
    case WM_TIMECHANGE:
      if (pacing_) OnTimer();
      return 0;
    case TickPacing::kWakeMessage:
      if (pacing_) pacing_->WakeTimerFired();
      FollowActivation();
      return 0;
    // Back from sleep the tick catches up at once and the wake timer is set afresh.
    case WM_POWERBROADCAST:
      if (pacing_ && (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND)) OnTimer();
      return TRUE;
    case kLayoutMessage:
      if (wParam == kLayoutMessage) {
        RECT client;
        GetClientRect(Handle(), &client);
        SendMessageW(Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
        Redraw();
        return 0;
      }
      break;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      break;
  }
  return DefaultProcessing(message, wParam, lParam);
}

}  // namespace tockle
