// Reporting a refused call without allocating: the failure may be that memory ran out.
#include "forms/failure_boundary_win.h"

#include <windows.h>

namespace tockle {

void ReportRefusedCall(const wchar_t* where, const char* what) noexcept {
  OutputDebugStringW(L"Tockle: ");
  OutputDebugStringW(where);
  OutputDebugStringW(L" failed: ");
  OutputDebugStringA(what);
  OutputDebugStringW(L"\n");
  MessageBeep(MB_ICONHAND);
}

}  // namespace tockle
