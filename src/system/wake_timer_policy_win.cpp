// The power plan's "allow wake timers" setting, read through powrprof.dll loaded only
// when the settings page asks, so that starting the program does not load it.
#include "system/wake_timer_policy_win.h"

#include <windows.h>

namespace tockle {
namespace {

// The sleep settings and, among them, whether timers may wake the computer.
constexpr GUID kSleepSubgroup = {
    0x238C9FA8, 0x0AAD, 0x41ED, {0x83, 0xF4, 0x97, 0xBE, 0x24, 0x2C, 0x8F, 0x20}};
constexpr GUID kAllowWakeTimers = {
    0xBD3B718A, 0x0680, 0x4D9D, {0x8A, 0xB2, 0xE1, 0xD2, 0xB4, 0xAC, 0x80, 0x6D}};
// Its values: 0 disabled, 1 enabled, 2 only the system's important timers, which
// exclude an application's.
constexpr DWORD kWakeTimersEnabled = 1;

using GetActiveScheme = DWORD(WINAPI*)(HKEY, GUID**);
using ReadValueIndex = DWORD(WINAPI*)(HKEY, const GUID*, const GUID*, const GUID*, LPDWORD);

class Library {
 public:
  explicit Library(const wchar_t* name) : module_(LoadLibraryW(name)) {}
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    if (module_) FreeLibrary(module_);
  }
  template <typename Function>
  Function Find(const char* name) const {
    return module_ ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)))
                   : nullptr;
  }

 private:
  HMODULE module_;
};

bool OnBattery() {
  SYSTEM_POWER_STATUS status;
  return GetSystemPowerStatus(&status) && status.ACLineStatus == 0;
}

}  // namespace

std::optional<bool> PowerPlanAllowsWakeTimers() {
  const Library powrprof(L"powrprof.dll");
  const auto getActiveScheme = powrprof.Find<GetActiveScheme>("PowerGetActiveScheme");
  const auto readValue =
      powrprof.Find<ReadValueIndex>(OnBattery() ? "PowerReadDCValueIndex" : "PowerReadACValueIndex");
  if (!getActiveScheme || !readValue) return std::nullopt;
  GUID* scheme = nullptr;
  if (getActiveScheme(nullptr, &scheme) != ERROR_SUCCESS || !scheme) return std::nullopt;
  DWORD value = 0;
  const DWORD read = readValue(nullptr, scheme, &kSleepSubgroup, &kAllowWakeTimers, &value);
  LocalFree(scheme);
  if (read != ERROR_SUCCESS) return std::nullopt;
  return value == kWakeTimersEnabled;
}

}  // namespace tockle
