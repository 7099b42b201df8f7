/*
 * Ties CWnd objects to window handles and turns window messages into virtual calls. AfxWndProc
 * finds the object in the permanent map and calls WindowProc; OnWndMsg then tries mapped handlers,
 * commands and notifications, and finally the typed On... methods. What remains unhandled goes to
 * DefWindowProc, which calls the procedure the window had before subclassing. The message in
 * progress is kept in t_lastSent for Default and ReflectLastMsg, so both make sense only while a
 * message is being handled. A separate filter walk sees messages before dispatch.
 */
#include "platform/wnd/cwnd.h"

#include "platform/wnd/cwinapp.h"
#include "platform/wnd/host.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace {

// Objects attached to their window, at most one per handle; the map doesn't own them. Being a
// function-local static, it is built on first use, even during another file's static
// initialisation.
std::unordered_map<HWND, CWnd*>& Permanent()
{
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

// Wrappers that FromHandle makes for windows without an object of their own. The map owns them, so
// callers must not delete one or keep it beyond the window's life.
std::unordered_map<HWND, std::unique_ptr<CWnd>>& Temporary()
{
    static std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

// The message the innermost window procedure is handling, for Default.
thread_local MSG t_lastSent {};

// Looks up the application on each call, so the hook can be installed before one exists. Without
// an application the walk has no stop window and goes up to the topmost parent.
bool AfxPreTranslate(MSG* msg)
{
    if (CWinApp* app = AfxGetApp())
        return app->PreTranslateMessage(msg);
    return CWnd::WalkPreTranslateTree(nullptr, msg);
}

// The comma expression exists for its side effect: the hook is set during static initialisation.
const bool g_hookInstalled = (wnd::SetPreTranslateHook(&AfxPreTranslate), true);

} // namespace

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window can still arrive here without an object, for example after Detach when a later
    // subclass kept this procedure in its chain.
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    // A handler may send further messages that come back through here. Saving and restoring keeps
    // Default and ReflectLastMsg working on the outer message once the inner one returns.
    MSG saved = std::exchange(t_lastSent, MSG { hwnd, message, wParam, lParam, 0, {} });
    LRESULT result = wnd->WindowProc(message, wParam, lParam);
    // Only locals are used from here on, because handling WM_NCDESTROY may have deleted the
    // object.
    t_lastSent = saved;
    return result;
}

// Only a permanent object destroys its window; a temporary wrapper just lets go of the handle.
// Derived parts are already gone at this point, so messages sent by DestroyWindow reach CWnd's own
// handlers and not overrides.
CWnd::~CWnd()
{
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        ::DestroyWindow(m_hWnd);
    if (m_hWnd)
        Detach();
}

// Prefers the attached object and otherwise makes or reuses a temporary wrapper. Null comes back
// for a null handle or a dead window.
CWnd* CWnd::FromHandle(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    if (CWnd* wnd = FromHandlePermanent(hwnd))
        return wnd;
    auto& temporary = Temporary();
    // Dead windows are swept out on the way, which deletes their wrappers and ends the pointers
    // handed out for them.
    std::erase_if(temporary, [](const auto& entry) { return !::IsWindow(entry.first); });
    if (!::IsWindow(hwnd))
        return nullptr;
    auto& slot = temporary[hwnd];
    if (!slot) {
        slot = std::make_unique<CWnd>();
        slot->m_hWnd = hwnd;
    }
    return slot.get();
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd)
{
    auto it = Permanent().find(hwnd);
    return it == Permanent().end() ? nullptr : it->second;
}

// Refuses a null handle, an object that already has a window and a handle that already has an
// object. It leaves the window procedure alone; messages reach the object only after
// SubclassWindow.
BOOL CWnd::Attach(HWND hwnd)
{
    if (!hwnd || m_hWnd || FromHandlePermanent(hwnd))
        return FALSE;
    m_hWnd = hwnd;
    Permanent()[hwnd] = this;
    return TRUE;
}

// Gives up the handle without destroying the window, and returns null if there was none. The map
// entry goes only if it names this object, since a temporary wrapper can hold the same handle as a
// permanent one.
HWND CWnd::Detach()
{
    HWND hwnd = std::exchange(m_hWnd, nullptr);
    if (!hwnd)
        return nullptr;
    auto it = Permanent().find(hwnd);
    if (it != Permanent().end() && it->second == this)
        Permanent().erase(it);
    // The window goes back to its own procedure.
    if (m_pfnSuper && ::GetWindowLongPtr(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc))
        ::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return hwnd;
}

// The order matters: the object must be in the map before AfxWndProc can find it, and the old
// procedure must be read before it is replaced. PreSubclassWindow runs last, with the object fully
// connected.
BOOL CWnd::SubclassWindow(HWND hwnd)
{
    if (!Attach(hwnd))
        return FALSE;
    m_pfnSuper = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hwnd, GWLP_WNDPROC));
    ::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    // A missing control gives a null handle, which Attach refuses.
    return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, int(id))) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

// Runs while CreateWindowEx is still at work, with the CWnd that CreateEx registered as context,
// so the object can receive messages sent during creation.
void CWnd::AttachOnCreate(HWND hwnd, void* context)
{
    auto* wnd = static_cast<CWnd*>(context);
    wnd->SubclassWindow(hwnd);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
    int height, HWND parent, UINT_PTR id, void* param)
{
    if (m_hWnd)
        return FALSE;
    wnd::SetCreationHook(&CWnd::AttachOnCreate, this);
    HWND hwnd = ::CreateWindowEx(exStyle,
        className ? className
                  : AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW)),
        windowName, style, x, y, width, height, parent, id, param);
    // Clears the hook even when creation failed, so that a window created later isn't attached to
    // this object.
    wnd::SetCreationHook(nullptr, nullptr);
    return hwnd ? TRUE : FALSE;
}

BOOL CWnd::Create(
    const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void* param)
{
    // Turns the rectangle's corners into position and size: { 10, 20, 110, 50 } becomes 100 by 30
    // at (10, 20).
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top, RectWidth(rect), RectHeight(rect),
        parent ? parent->m_hWnd : nullptr, id, param);
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    DWORD style = GetStyle();
    // Removal comes first, so a bit named in both masks ends up set. If nothing changes, the
    // result is FALSE and the window isn't touched, whatever flags says.
    DWORD next = (style & ~remove) | add;
    if (next == style)
        return FALSE;
    ::SetWindowLongPtr(m_hWnd, GWL_STYLE, LONG_PTR(next));
    // Flags such as SWP_FRAMECHANGED make the new style show; the added ones keep position, size,
    // order and activation as they are.
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

// Works like ModifyStyle, on the extended style.
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    DWORD style = GetExStyle();
    DWORD next = (style & ~remove) | add;
    if (next == style)
        return FALSE;
    ::SetWindowLongPtr(m_hWnd, GWL_EXSTYLE, LONG_PTR(next));
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    RECT mine;
    GetWindowRect(&mine);
    RECT area { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
    HWND around = alternateOwner ? alternateOwner->m_hWnd : ::GetParent(m_hWnd);
    // A child is placed in client coordinates, so it is centred in the client area. Another window
    // uses the screen rectangle of its owner, or the whole screen if the owner is missing or
    // hidden. With an area 800 wide and a window of 200, x is 300 from the area's left.
    if (GetStyle() & WS_CHILD) {
        ::GetClientRect(around, &area);
    } else if (around && ::IsWindowVisible(around)) {
        ::GetWindowRect(around, &area);
    }
    int x = area.left + (RectWidth(area) - RectWidth(mine)) / 2;
    int y = area.top + (RectHeight(area) - RectHeight(mine)) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed control keeps its built-in behaviour this way, since its former procedure gets
    // the message.
    if (m_pfnSuper)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Replays the message as it arrived, not the arguments a handler was called with: an override that
// passes changed values to its base method doesn't change what the default processing sees.
LRESULT CWnd::Default() { return DefWindowProc(t_lastSent.message, t_lastSent.wParam, t_lastSent.lParam); }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Asks the message's window first, then its parents, and ends at the first that returns TRUE.
// Windows without a permanent object are passed over.
BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg)
{
    for (HWND hwnd = msg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
        CWnd* wnd = FromHandlePermanent(hwnd);
        if (wnd && wnd->PreTranslateMessage(msg))
            return TRUE;
        // Tested after the filter call, so the stop window itself is still asked. If stop is null
        // or no ancestor, the walk runs to the top.
        if (hwnd == stop)
            break;
    }
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

// Hands the parent's current message back to the child that caused it. FALSE means that the child
// has no permanent object or didn't want the message, and the parent should go on itself.
BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* result)
{
    CWnd* wnd = FromHandlePermanent(child);
    if (!wnd)
        return FALSE;
    LRESULT ignored = 0;
    return wnd->OnChildNotify(t_lastSent.message, t_lastSent.wParam, t_lastSent.lParam, result ? result : &ignored);
}

// A second handler for the same message replaces the first. OnWndMsg looks here before anything
// else, so a mapped message no longer reaches its typed On... method.
void CWnd::MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler)
{
    m_messageHandlers[message] = std::move(handler);
}

void CWnd::MapCommand(UINT id, std::function<void()> handler) { m_commandHandlers[id] = std::move(handler); }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HWND control = reinterpret_cast<HWND>(lParam);
    // The control itself gets the first chance; if it takes the notification, the mapped handler
    // doesn't run.
    if (control && ReflectLastMsg(control))
        return TRUE;
    WORD code = HIWORD(wParam);
    auto it = m_commandHandlers.find(LOWORD(wParam));
    // Other notifications arrive under the same id, such as EN_CHANGE from an edit. They don't run
    // the handler and go on to the default processing.
    if (it == m_commandHandlers.end() || (code != BN_CLICKED && code != 1))
        return FALSE;
    // The handler runs from a copy, because it may replace its own map entry or delete this
    // object.
    auto handler = it->second;
    handler();
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    return header && header->hwndFrom && ReflectLastMsg(header->hwndFrom, result);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (auto it = m_messageHandlers.find(message); it != m_messageHandlers.end()) {
        // Copied for the same reason as in OnCommand.
        auto handler = it->second;
        *result = handler(wParam, lParam);
        return TRUE;
    }
    if (message == WM_COMMAND) {
        *result = 0;
        return OnCommand(wParam, lParam);
    }
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, result);
    return DispatchInput(message, wParam, lParam, result) || DispatchWindowMessage(message, wParam, lParam, result);
}

BOOL CWnd::DispatchInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Unpacks the parameters in several ways up front; a case uses only those that fit its
    // message. For handlers returning void the result stays 0, whatever Default returned. A case
    // reports TRUE even if an override did nothing, so leaving out the base call suppresses the
    // default processing.
    UINT flags = UINT(wParam);
    CPoint point(lParam);
    UINT repeat = LOWORD(UINT_PTR(lParam));
    UINT keyFlags = HIWORD(UINT_PTR(lParam));
    *result = 0;
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(flags, point);
        return TRUE;
    case WM_LBUTTONDOWN:
        OnLButtonDown(flags, point);
        return TRUE;
    case WM_LBUTTONUP:
        OnLButtonUp(flags, point);
        return TRUE;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(flags, point);
        return TRUE;
    case WM_RBUTTONDOWN:
        OnRButtonDown(flags, point);
        return TRUE;
    case WM_RBUTTONUP:
        OnRButtonUp(flags, point);
        return TRUE;
    case WM_RBUTTONDBLCLK:
        OnRButtonDblClk(flags, point);
        return TRUE;
    case WM_MOUSEHOVER:
        OnMouseHover(flags, point);
        return TRUE;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return TRUE;
    case WM_KEYDOWN:
        OnKeyDown(UINT(wParam), repeat, keyFlags);
        return TRUE;
    case WM_KEYUP:
        OnKeyUp(UINT(wParam), repeat, keyFlags);
        return TRUE;
    case WM_CHAR:
        OnChar(UINT(wParam), repeat, keyFlags);
        return TRUE;
    case WM_SYSKEYDOWN:
        OnSysKeyDown(UINT(wParam), repeat, keyFlags);
        return TRUE;
    // Here, and for WM_NCLBUTTONDOWN, the point is in screen coordinates; the mouse button and
    // move messages above use client coordinates.
    case WM_NCHITTEST:
        *result = OnNcHitTest(point);
        return TRUE;
    case WM_NCLBUTTONDOWN:
        OnNcLButtonDown(UINT(wParam), point);
        return TRUE;
    case WM_SETCURSOR:
        *result = OnSetCursor(FromHandle(HWND(wParam)), LOWORD(UINT_PTR(lParam)), HIWORD(UINT_PTR(lParam)));
        return TRUE;
    case WM_GETDLGCODE:
        *result = OnGetDlgCode();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CWnd::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (message) {
    case WM_CREATE:
        *result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return TRUE;
    case WM_NCDESTROY:
        OnNcDestroy();
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    // wParam is read as a CDC pointer, not as a device context handle; the WM_CTLCOLOR messages do
    // the same.
    case WM_ERASEBKGND:
        *result = OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
        return TRUE;
    case WM_TIMER:
        OnTimer(wParam);
        return TRUE;
    case WM_SETFOCUS:
        OnSetFocus(FromHandle(HWND(wParam)));
        return TRUE;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(HWND(wParam)));
        return TRUE;
    case WM_SIZE:
        OnSize(UINT(wParam), LOWORD(UINT_PTR(lParam)), HIWORD(UINT_PTR(lParam)));
        return TRUE;
    case WM_MOVE:
        // Signed, unlike the sizes above: a window can lie left of or above the origin.
        OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return TRUE;
    case WM_CLOSE:
        OnClose();
        return TRUE;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), FromHandle(HWND(lParam)), HIWORD(wParam));
        return TRUE;
    case WM_CANCELMODE:
        OnCancelMode();
        return TRUE;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(HWND(lParam)));
        return TRUE;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(HWND(lParam)));
        return TRUE;
    // The seven messages have consecutive numbers, so the difference gives the control type: 0 for
    // WM_CTLCOLORMSGBOX, 1 for WM_CTLCOLOREDIT, up to 6 for WM_CTLCOLORSTATIC.
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        *result = reinterpret_cast<LRESULT>(
            OnCtlColor(reinterpret_cast<CDC*>(wParam), FromHandle(HWND(lParam)), message - WM_CTLCOLORMSGBOX));
        return TRUE;
    case WM_DRAWITEM:
        OnDrawItem(int(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *result = TRUE;
        return TRUE;
    case WM_SYSCOMMAND:
        OnSysCommand(UINT(wParam), lParam);
        return TRUE;
    case WM_SHOWWINDOW:
        OnShowWindow(BOOL(wParam), UINT(lParam));
        return TRUE;
    case WM_CAPTURECHANGED:
        OnCaptureChanged(FromHandle(HWND(lParam)));
        return TRUE;
    default:
        return FALSE;
    }
}

int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
void CWnd::OnDestroy() { Default(); }

// Default comes first because it needs the handle and the former procedure, which Detach takes
// away. PostNcDestroy must stay last: an override may delete the object there.
void CWnd::OnNcDestroy()
{
    Default();
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    Detach();
    PostNcDestroy();
}

// The plain handlers here just continue with the message in progress, which is why calling the
// base method from an override gives the default behaviour.
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnCancelMode() { Default(); }

void CWnd::OnHScroll(UINT, UINT, CWnd* scrollBar)
{
    // A scroll bar that is a control gets its own message back first. The window's built-in bars
    // send no handle, so scrollBar is null and the default processing follows.
    if (scrollBar && ReflectLastMsg(scrollBar->m_hWnd))
        return;
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CWnd* scrollBar)
{
    if (scrollBar && ReflectLastMsg(scrollBar->m_hWnd))
        return;
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* wnd, UINT)
{
    LRESULT brush = 0;
    // A control with its own object may choose its brush; only if it declines does the default one
    // apply.
    if (wnd && ReflectLastMsg(wnd->m_hWnd, &brush))
        return reinterpret_cast<HBRUSH>(brush);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    if (item && item->hwndItem && ReflectLastMsg(item->hwndItem))
        return;
    Default();
}

LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return UINT(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
