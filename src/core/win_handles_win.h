// Owning wrappers for Windows handles, GDI objects and COM pointers, so every one is
// released exactly once, on every path. The lowest layer holds them so that every other
// Windows file, src/core's own included, uses the same ones.
#pragma once

#include <windows.h>

#include <objbase.h>
// GDI+ needs the full Windows headers' COM declarations first.
#include <objidl.h>

#include <gdiplus.h>

namespace tockle {

inline HANDLE InvalidHandle() { return INVALID_HANDLE_VALUE; }

// `Empty` gives the value that owns nothing: null for most handles, INVALID_HANDLE_VALUE
// for files.
template <typename Handle, auto ReleaseFn, auto Empty = nullptr>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  ~UniqueHandle() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != EmptyValue(); }
  Handle Release() {
    Handle handle = handle_;
    handle_ = EmptyValue();
    return handle;
  }
  void Reset(Handle handle = EmptyValue()) {
    if (handle_ != EmptyValue()) ReleaseFn(handle_);
    handle_ = handle;
  }

 private:
  static Handle EmptyValue() {
    if constexpr (requires { Empty(); }) {
      return static_cast<Handle>(Empty());
    } else {
      return static_cast<Handle>(Empty);
    }
  }

  Handle handle_ = EmptyValue();
};

inline void DeleteGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void CloseKernelHandle(HANDLE handle) { CloseHandle(handle); }

using UniqueIcon = UniqueHandle<HICON, DestroyIcon>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteGdiObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteGdiObject>;
using UniquePen = UniqueHandle<HPEN, DeleteGdiObject>;
using UniqueFont = UniqueHandle<HFONT, DeleteGdiObject>;
using UniqueMemoryDc = UniqueHandle<HDC, DeleteDC>;
using UniqueHook = UniqueHandle<HHOOK, UnhookWindowsHookEx>;
using UniqueKernelHandle = UniqueHandle<HANDLE, CloseKernelHandle>;
using UniqueFileHandle = UniqueHandle<HANDLE, CloseKernelHandle, InvalidHandle>;

// A window's (or the screen's) device context, given back to that window.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// BeginPaint to EndPaint: a paint that fails half-way still validates the window.
class PaintDc {
 public:
  explicit PaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;
  ~PaintDc() { EndPaint(window_, &paint_); }

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// One reference to a COM interface, released with the wrapper.
template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes over a reference the caller was handed (SHCreateMemStream and the like).
  explicit ComPtr(Interface* owned) : pointer_(owned) {}
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ComPtr(ComPtr&& other) noexcept : pointer_(other.pointer_) { other.pointer_ = nullptr; }
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      Reset();
      pointer_ = other.pointer_;
      other.pointer_ = nullptr;
    }
    return *this;
  }
  ~ComPtr() { Reset(); }

  Interface* Get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  // For the out-parameter of CoCreateInstance and QueryInterface; drops what was held.
  void** OutPointer() {
    Reset();
    return reinterpret_cast<void**>(&pointer_);
  }
  void Reset() {
    if (pointer_) pointer_->Release();
    pointer_ = nullptr;
  }

 private:
  Interface* pointer_ = nullptr;
};

// COM for the calling thread, from construction to destruction; a thread that
// already had it keeps its own.
class ComInitialization {
 public:
  ComInitialization() : initialized_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComInitialization(const ComInitialization&) = delete;
  ComInitialization& operator=(const ComInitialization&) = delete;
  ~ComInitialization() {
    if (initialized_) CoUninitialize();
  }

 private:
  bool initialized_;
};

// GDI+ for the process, from construction to destruction; a failed start is kept for the
// caller to report, and nothing is shut down that was not started.
class GdiplusSession {
 public:
  GdiplusSession() {
    const Gdiplus::GdiplusStartupInput input;
    status_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr);
  }
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;
  ~GdiplusSession() {
    if (status_ == Gdiplus::Ok) Gdiplus::GdiplusShutdown(token_);
  }

  Gdiplus::Status Status() const { return status_; }

 private:
  ULONG_PTR token_ = 0;
  Gdiplus::Status status_;
};

// A named mutex, waited for (at most `waitMs`) at construction and held until Release or
// destruction. Without the mutex, or after the wait ran out, the holder goes on unguarded.
class NamedMutexLock {
 public:
  NamedMutexLock(const wchar_t* name, DWORD waitMs) : mutex_(CreateMutexW(nullptr, FALSE, name)) {
    if (!mutex_) return;
    const DWORD waited = WaitForSingleObject(mutex_.Get(), waitMs);
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  }
  NamedMutexLock(const NamedMutexLock&) = delete;
  NamedMutexLock& operator=(const NamedMutexLock&) = delete;
  ~NamedMutexLock() { Release(); }

  void Release() {
    if (held_) ReleaseMutex(mutex_.Get());
    held_ = false;
  }

 private:
  UniqueKernelHandle mutex_;
  bool held_ = false;
};

}  // namespace tockle
