// A thin IAccessible over a window's standard one: name, description and role come from
// the program, everything else (state, place, children, actions) from the standard object.
#include "forms/accessible_text_win.h"

#include <commctrl.h>
#include <oleacc.h>

#include <atomic>
#include <utility>

#include "core/win_handles_win.h"
#include "forms/failure_boundary_win.h"

namespace tockle {
namespace {

// This id pairs NamingProcedure with its control in SetWindowSubclass and RemoveWindowSubclass.
// Other subclasses on the same control use other ids.
constexpr UINT_PTR kNamingSubclassId = 0x7A11;

// A VARIANT names the object itself only as a VT_I4 holding CHILDID_SELF. Any other child id goes
// to the standard object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The BSTR is handed to the caller, who frees it. A null out pointer is refused before anything is
// allocated.
HRESULT CopyText(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

// Wraps the window's standard client object. Only the name, description and role of the object
// itself are replaced; every other call is passed on to `standard_` unchanged.
class AnnotatedAccessible final : public IAccessible, public IOleWindow {
 public:
  AnnotatedAccessible(HWND window, ComPtr<IAccessible> standard, AccessibleText text)
      : window_(window), standard_(std::move(standard)), text_(std::move(text)) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    // IAccessible derives from IDispatch, so IUnknown, IDispatch and IAccessible all share one
    // pointer. This keeps the object's identity the same whichever interface is asked for.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
    } else if (iid == __uuidof(IOleWindow)) {
      *out = static_cast<IOleWindow*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    // The caller owns the pointer it was given, so each successful query adds one reference.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // The count is atomic because readers may call from other threads. The object deletes itself
  // when the last reference is released.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IOleWindow: how a reader finds the window behind the object.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
    if (!out) return E_POINTER;
    *out = window_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // The IDispatch members all defer to the standard object, so automation clients see its type
    // information.
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override {
    return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, argumentError);
  }

  // IAccessible: the program's texts for the object itself, the standard answers for the rest.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // For the object itself the program's name is always returned, even an empty one. Children
    // keep their standard names.
    if (IsSelf(child)) return CopyText(text_.name, name);
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    // An empty description means "not set", so the standard object answers instead.
    if (IsSelf(child) && !text_.description.empty()) return CopyText(text_.description, description);
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // A role of 0 means "not set". The out pointer is only checked here, once the wrapper answers
    // the call itself.
    if (!IsSelf(child) || text_.role == 0) return standard_->get_accRole(child, role);
    if (!role) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = text_.role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return standard_->get_accFocus(focus); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  // Renaming through accessibility is refused, so the program's name stays as it was set.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // The destructor is private, so the object can only be freed through Release.
  ~AnnotatedAccessible() = default;

  HWND window_;
  ComPtr<IAccessible> standard_;
  AccessibleText text_;
  // Starts at 1 for the reference held by whoever creates the object; AnswerAccessibleObject gives
  // that reference up once the object has been handed over.
  std::atomic<ULONG> references_{1};
};

LRESULT NamingDispatch(HWND control, UINT message, WPARAM wParam, LPARAM lParam, AccessibleText* text);

// `data` is the AccessibleText that SetAccessibleName allocated for this control. The second
// callable passes the message on unchanged.
LRESULT CALLBACK NamingProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data) noexcept {
  return GuardedCall(
      L"a control's accessible name",
      [&] {
        return NamingDispatch(control, message, wParam, lParam, reinterpret_cast<AccessibleText*>(data));
      },
      [&] { return DefSubclassProc(control, message, wParam, lParam); });
}

LRESULT NamingDispatch(HWND control, UINT message, WPARAM wParam, LPARAM lParam, AccessibleText* text) {
  // Only requests for the client object are answered. Any other object id, or a failed answer,
  // goes on to the default handling below.
  if (message == WM_GETOBJECT) {
    if (const std::optional<LRESULT> answer = AnswerAccessibleObject(control, wParam, lParam, *text))
      return *answer;
  }
  // WM_NCDESTROY is the last message a window receives. The subclass is removed before the text is
  // freed, so no later message can reach the freed text.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, &NamingProcedure, kNamingSubclassId);
    delete text;
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

std::optional<LRESULT> AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam,
                                              const AccessibleText& text) {
  // OBJID_CLIENT is negative, and lParam may arrive sign- or zero-extended on 64-bit Windows.
  // Comparing only the low 32 bits matches both forms.
  if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) return std::nullopt;
  ComPtr<IAccessible> standard;
  // Without a standard object there is nothing to wrap, so the message gets its default handling.
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible), standard.OutPointer())))
    return std::nullopt;
  // The constructor takes AccessibleText by value, so the wrapper keeps its own copy and does not
  // depend on `text` after this call returns.
  auto* annotated = new AnnotatedAccessible(window, std::move(standard), text);
  const LRESULT answer =
      LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(annotated));
  // LresultFromObject takes its own reference. Dropping the creator's reference leaves the wrapper
  // alive only as long as the references the reader holds.
  annotated->Release();
  // A failed LresultFromObject returns a negative HRESULT in place of a result, so it is reported
  // as no answer.
  if (FAILED(static_cast<HRESULT>(answer))) return std::nullopt;
  return answer;
}

bool SetAccessibleName(HWND control, std::wstring name) {
  // Empty description and role 0 keep the standard ones. The text belongs to the subclass and is
  // deleted at WM_NCDESTROY.
  auto* text = new AccessibleText{std::move(name), {}, 0};
  if (SetWindowSubclass(control, &NamingProcedure, kNamingSubclassId, reinterpret_cast<DWORD_PTR>(text)))
    return true;
  // If the subclass was not installed, nothing else owns the text, so it is freed here.
  delete text;
  return false;
}

// Raised for the client object itself, the same object AnswerAccessibleObject supplies.
void AnnounceAlert(HWND window) { NotifyWinEvent(EVENT_SYSTEM_ALERT, window, OBJID_CLIENT, CHILDID_SELF); }

}  // namespace tockle
