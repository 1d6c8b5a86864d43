// A thin IAccessible over the shell's item list: every answer is read from the
// items as they stand at the call, so nothing is cached that could go stale.
#include "mainwindow/main_window_accessible_win.h"

#include <oleacc.h>

#include <cmath>
#include <string>

#include "forms/form_win.h"

namespace tockle {

// The object handed to readers and this class share one Link through the shared_ptr, so it
// outlives whichever side goes first; clearing shell is what tells every outstanding object to
// stop reading the items.
struct MainWindowAccessibility::Link {
  HWND window = nullptr;
  const MainWindowShell* shell = nullptr;  // null once the window is gone
};

namespace {

using Link = MainWindowAccessibility::Link;

// Copies exactly text.size() UTF-16 units into a new BSTR, so the view needs no terminator; the
// BSTR goes out to the reader, who frees it.
BSTR NewBstr(std::u16string_view text) {
  return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
}

// Static text, and any role value not listed, is reported as ROLE_SYSTEM_STATICTEXT.
LONG RoleOf(ItemRole role) {
  switch (role) {
    case ItemRole::kPageTab:
      return ROLE_SYSTEM_PAGETAB;
    case ItemRole::kPushButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case ItemRole::kListItem:
      return ROLE_SYSTEM_LISTITEM;
    case ItemRole::kCheckBox:
      return ROLE_SYSTEM_CHECKBUTTON;
    case ItemRole::kStaticText:
      break;
  }
  return ROLE_SYSTEM_STATICTEXT;
}

// The word a reader speaks for the default action; tabs and check boxes share one word, and static
// text gets an empty view.
std::u16string_view DefaultActionOf(ItemRole role) {
  switch (role) {
    case ItemRole::kPageTab:
      return u"切换";
    case ItemRole::kPushButton:
      return u"按下";
    case ItemRole::kListItem:
      return u"打开";
    case ItemRole::kCheckBox:
      return u"切换";
    case ItemRole::kStaticText:
      break;
  }
  return u"";
}

// One object per WM_GETOBJECT. Child id n stands for the n-th item of AccessibleItems(), counting
// from 1; id 0 (CHILDID_SELF) is the client area itself. The list is rebuilt on each call that
// needs it.
class MainWindowAccessible final : public IAccessible {
 public:
  explicit MainWindowAccessible(std::shared_ptr<Link> link) : link_(std::move(link)) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch, which derives from IUnknown, so the same pointer answers
    // all three.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The count changes atomically, so AddRef and Release coming from different threads lose no
  // count.
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = InterlockedDecrement(&references_);
    // The last Release deletes the object, and with it this object's share of the Link.
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: readers call the interface directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // With no type information, every GetTypeInfo, GetIDsOfNames and Invoke below is refused.
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    // The parent is the standard object the system keeps for the whole window.
    return AccessibleObjectFromWindow(link_->window, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                      reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!count) return E_POINTER;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    *count = static_cast<long>(link_->shell->AccessibleItems().size());
    return S_OK;
  }
  // The children are simple elements, answered through this object with their ids.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
    if (!dispatch) return E_POINTER;
    *dispatch = nullptr;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    // S_FALSE with a null dispatch tells the reader the id is a simple element; ids outside
    // 1..count get E_INVALIDARG.
    return ChildItem(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    if (IsSelf(child)) {
      wchar_t caption[256] = {};
      // The caption is cut to 255 characters; a window with no caption gets an empty name.
      const int length = GetWindowTextW(link_->window, caption, 256);
      *name = SysAllocStringLen(caption, static_cast<UINT>(length));
      return S_OK;
    }
    const std::optional<PageItem> item = ChildItem(child);
    if (!item) return E_INVALIDARG;
    *name = NewBstr(item->name);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return NothingFor(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return NothingFor(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    VariantInit(role);
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    role->vt = VT_I4;
    if (IsSelf(child)) {
      role->lVal = ROLE_SYSTEM_CLIENT;
      return S_OK;
    }
    const std::optional<PageItem> item = ChildItem(child);
    if (!item) return E_INVALIDARG;
    role->lVal = RoleOf(item->role);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!state) return E_POINTER;
    VariantInit(state);
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    // Read once, so the client and its children agree: a child shows as focused only while this
    // window itself has the keyboard focus.
    const bool focused = GetFocus() == link_->window;
    state->vt = VT_I4;
    if (IsSelf(child)) {
      state->lVal = STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0);
      return S_OK;
    }
    const std::optional<PageItem> item = ChildItem(child);
    if (!item) return E_INVALIDARG;
    long bits = 0;
    // Tabs are selectable rather than focusable, and the selected one is the current page; items
    // with code 0 get neither bit.
    if (item->role == ItemRole::kPageTab) {
      bits |= STATE_SYSTEM_SELECTABLE | (item->selected ? STATE_SYSTEM_SELECTED : 0);
    } else if (item->code != 0) {
      bits |= STATE_SYSTEM_FOCUSABLE;
      if (focused && item->code == link_->shell->FocusedCode()) bits |= STATE_SYSTEM_FOCUSED;
    }
    if (item->checked) bits |= STATE_SYSTEM_CHECKED;
    if (item->role == ItemRole::kStaticText) bits |= STATE_SYSTEM_READONLY;
    // Only an item wholly outside the visible band is marked; a partly visible row is reported as
    // shown.
    if (OffScreen(*item)) bits |= STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_INVISIBLE;
    state->lVal = bits;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return NothingFor(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    // No help file or topic is offered.
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return NothingFor(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!focus) return E_POINTER;
    VariantInit(focus);
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    if (GetFocus() != link_->window) return S_FALSE;
    focus->vt = VT_I4;
    // AccessibleChildId answers 0 for a code it cannot find, and 0 is CHILDID_SELF, so with no
    // focused item the client area is reported.
    focus->lVal = link_->shell->AccessibleChildId(link_->shell->FocusedCode());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!selection) return E_POINTER;
    VariantInit(selection);
    // No selection is ever reported, and the call does not even check that the window is alive.
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!action) return E_POINTER;
    *action = nullptr;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    // The client area has no default action, and neither does an item with code 0.
    if (IsSelf(child)) return S_FALSE;
    const std::optional<PageItem> item = ChildItem(child);
    if (!item) return E_INVALIDARG;
    if (item->code == 0) return S_FALSE;
    *action = NewBstr(DefaultActionOf(item->role));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    RECT rect{};
    if (IsSelf(child)) {
      GetClientRect(link_->window, &rect);
    } else {
      const std::optional<PageItem> item = ChildItem(child);
      if (!item) return E_INVALIDARG;
      rect = PixelRect(item->rect);
    }
    // Both corners are turned from client to screen coordinates; the RECT is passed as two POINTs.
    MapWindowPoints(link_->window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* end) override {
    if (end) VariantInit(end);
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    if (!hit) return E_POINTER;
    VariantInit(hit);
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    POINT point{x, y};
    ScreenToClient(link_->window, &point);
    RECT client;
    GetClientRect(link_->window, &client);
    // S_FALSE with VT_EMPTY tells the reader the point lies outside this object.
    if (!PtInRect(&client, point)) return S_FALSE;
    hit->vt = VT_I4;
    hit->lVal = CHILDID_SELF;
    const PageItems items = link_->shell->AccessibleItems();
    // The header is painted over the page: its items win where both lie.
    for (std::size_t place = 0; place < items.size(); ++place) {
      const RECT rect = PixelRect(items[place].rect);
      // The first item under the point is taken; a later one replaces it only when it is fixed.
      // With overlaps the last fixed match wins, and ids are place + 1.
      if (PtInRect(&rect, point) && (hit->lVal == CHILDID_SELF || items[place].fixed)) {
        hit->lVal = static_cast<long>(place) + 1;
      }
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    const std::optional<PageItem> item = ChildItem(child);
    // The client area itself yields no item here, so it also answers DISP_E_MEMBERNOTFOUND.
    if (!item || item->code == 0) return DISP_E_MEMBERNOTFOUND;
    // Posted, not called: the click runs later on the window's own thread, through its message
    // loop.
    PostMessageW(link_->window, MainWindowAccessibility::kClickItemMessage, static_cast<WPARAM>(item->code),
                 0);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Both checks are needed: the shell is cleared when the accessibility object dies, and the
  // window can be destroyed while the Link is still held.
  bool Alive() const { return link_->shell != nullptr && IsWindow(link_->window); }

  // Only a VT_I4 of 0 is the client area; any other variant type is neither self nor a child, so
  // most getters answer E_INVALIDARG for it.
  static bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

  // Id n gives items[n - 1]. The six tabs take ids 1 to 6 and the clock line id 7, so id 7 returns
  // the clock line. Ids up to 0 or past the count give nullopt.
  std::optional<PageItem> ChildItem(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal <= 0) return std::nullopt;
    PageItems items = link_->shell->AccessibleItems();
    if (child.lVal > static_cast<long>(items.size())) return std::nullopt;
    return std::move(items[child.lVal - 1]);
  }

  HRESULT NothingFor(const VARIANT& child, BSTR* text) const {
    if (!text) return E_POINTER;
    *text = nullptr;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    // A valid id gets S_FALSE with a null string: there is no value, description, help or
    // shortcut, but the call is not an error.
    return IsSelf(child) || ChildItem(child) ? S_FALSE : E_INVALIDARG;
  }

  // At the window's own scale: it follows the display the window is on.
  RECT PixelRect(const LayoutRect& rect) const {
    const ScaleFactors scale = Form::ScaleOf(link_->window);
    const auto x = [&](int units) { return static_cast<LONG>(std::lround(units * scale.x)); };
    const auto y = [&](int units) { return static_cast<LONG>(std::lround(units * scale.y)); };
    return RECT{x(rect.x), y(rect.y), x(rect.x + rect.width), y(rect.y + rect.height)};
  }

  // Page items slide under the header, so for them the visible band starts at ScrolledTop in
  // pixels; fixed items use the top of the client area.
  bool OffScreen(const PageItem& item) const {
    RECT client;
    GetClientRect(link_->window, &client);
    const RECT rect = PixelRect(item.rect);
    const int top =
        item.fixed
            ? 0
            : static_cast<int>(std::lround(link_->shell->ScrolledTop() * Form::ScaleOf(link_->window).y));
    return rect.bottom <= top || rect.top >= client.bottom;
  }

  std::shared_ptr<Link> link_;
  // The count starts at 1; that first reference belongs to whoever called new.
  LONG references_ = 1;
};

}  // namespace

MainWindowAccessibility::MainWindowAccessibility(HWND window, const MainWindowShell& shell)
    : window_(window), link_(std::make_shared<Link>(Link{window, &shell})) {}

// The Link lives on in objects readers still hold; from now on their Alive() is false.
MainWindowAccessibility::~MainWindowAccessibility() { link_->shell = nullptr; }

LRESULT MainWindowAccessibility::OnGetObject(WPARAM wParam, LPARAM lParam) {
  // Only the client area is answered; for any other object id 0 is returned.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
  auto* object = new MainWindowAccessible(link_);
  // LresultFromObject takes its own reference, so dropping the creation reference leaves the
  // object alive just as long as the reader holds it.
  const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, object);
  object->Release();
  return result;
}

void MainWindowAccessibility::FocusMoved(int code) const {
  // Only announced while this window has the focus. A code with no child id announces the client
  // area instead.
  if (GetFocus() != window_) return;
  const int child = link_->shell->AccessibleChildId(code);
  NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, child > 0 ? child : CHILDID_SELF);
}

void MainWindowAccessibility::Toggled(int code) const {
  const int child = link_->shell->AccessibleChildId(code);
  // A code that is not on the item list sends no event.
  if (child > 0) NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window_, OBJID_CLIENT, child);
}

void MainWindowAccessibility::ClockLineChanged() const {
  // Child id kPageCount + 1 = 7 is the clock line, which ListHeader lists right after the six
  // tabs.
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, kPageCount + 1);
}

}  // namespace tockle
