// Activation, keyboard focus and mouse capture.

#include "platform/wnd/window_system.h"

#include <algorithm>
#include <utility>

namespace wnd {

// Moves activation to w, or to no window when w is nullptr; how becomes the low word of
// WM_ACTIVATE. A WH_CBT hook can refuse first. The new handle is stored before any message goes
// out, so handlers already see it in GetActiveWindow. The old window hears of it before the new
// one.
void Activate(Window* w, WORD how)
{
    System& s = Sys();
    HWND next = w ? w->handle : nullptr;
    if (s.active == next)
        return;
    if (next && CallHooks(WH_CBT, HCBT_ACTIVATE, WPARAM(next), 0))
        return;
    HWND old = s.active;
    s.active = next;
    if (Find(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), LPARAM(next));
    }
    // The messages to the old window ran program code that may have destroyed w, so its handle is
    // looked up again before w is touched. With nothing active, the keyboard focus is dropped too.
    if (!w || !Find(next)) {
        if (!next && s.focus)
            SetFocus(nullptr);
        return;
    }
    PlaceInZOrder(*w, HWND_TOP);
    NotifyScreenChanged(*w);
    SendMessage(next, WM_NCACTIVATE, TRUE, 0);
    SendMessage(next, WM_ACTIVATE, MAKEWPARAM(how, (w->style & WS_MINIMIZE) ? 1 : 0), LPARAM(old));
}

// Activation passes to the owner, else to the top-most window that can take it.
void ActivateNextAfter(Window& leaving)
{
    System& s = Sys();
    if (s.active != leaving.handle)
        return;
    // A candidate must be a visible, enabled top-level window that is not minimised, not being
    // destroyed and not marked WS_EX_NOACTIVATE. nullptr fails, so a window without an owner needs
    // no separate check.
    auto takes = [&](Window* w) {
        return w && w != &leaving && IsTopLevel(*w) && !w->destroying && (w->style & WS_VISIBLE)
            && !(w->style & (WS_DISABLED | WS_MINIMIZE)) && !(w->exStyle & WS_EX_NOACTIVATE);
    };
    Window* next = takes(leaving.owner) ? leaving.owner : nullptr;
    for (size_t i = 0; !next && i < s.desktop.children.size(); ++i)
        if (takes(s.desktop.children[i]))
            next = s.desktop.children[i];
    // next may still be nullptr here; Activate then leaves the program with no active window and
    // no focus.
    Activate(next, WA_ACTIVE);
}

} // namespace wnd

using namespace wnd;

HWND SetFocus(HWND hwnd)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s)
        return nullptr;
    HWND old = s->focus;
    Window* w = Find(hwnd);
    // A null hwnd is allowed and clears the focus; a dead handle or the desktop is refused.
    if (hwnd && (!w || w == &s->desktop))
        return nullptr;
    // Only a window given the focus is announced: the focus always leaves a window being destroyed.
    if (hwnd && hwnd != old && CallHooks(WH_CBT, HCBT_SETFOCUS, WPARAM(hwnd), LPARAM(old)))
        return nullptr;
    if (w) {
        // Activation comes first and sends messages whose handlers may destroy hwnd or move the
        // focus themselves. That is why hwnd is looked up again and old is read a second time.
        Window* top = TopLevelOf(w);
        if (top && s->active != top->handle)
            Activate(top, WA_ACTIVE);
        if (!Find(hwnd))
            return nullptr;
        old = s->focus;
    }
    if (old == hwnd)
        return old;
    // Stored before the messages, so GetFocus inside WM_KILLFOCUS already gives the new window. If
    // that handler moves the focus again, the check below keeps a late WM_SETFOCUS from reaching a
    // window that no longer has it.
    s->focus = hwnd;
    if (Find(old))
        SendMessage(old, WM_KILLFOCUS, WPARAM(hwnd), 0);
    if (hwnd && Find(hwnd) && s->focus == hwnd)
        SendMessage(hwnd, WM_SETFOCUS, WPARAM(old), 0);
    return old;
}

HWND GetFocus()
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    return s ? s->focus : nullptr;
}

HWND SetActiveWindow(HWND hwnd)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s)
        return nullptr;
    HWND old = s->active;
    Window* top = TopLevelOf(Find(hwnd));
    if (top)
        Activate(top, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow()
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    return s ? s->active : nullptr;
}

BOOL SetForegroundWindow(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* top = TopLevelOf(Find(hwnd));
    if (!top)
        return FALSE;
    // TRUE says that a top-level window was found, not that it became active: a hook may still
    // refuse inside Activate.
    Activate(top, WA_ACTIVE);
    return TRUE;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

HWND SetCapture(HWND hwnd)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s || !Find(hwnd))
        return nullptr;
    // The capture changes before the loser is told, so its handler sees the new owner. Setting the
    // same window again sends nothing.
    HWND old = std::exchange(s->capture, hwnd);
    if (old && old != hwnd && Find(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, LPARAM(hwnd));
    return old;
}

BOOL ReleaseCapture()
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s)
        return FALSE;
    HWND old = std::exchange(s->capture, nullptr);
    if (old && Find(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    return s ? s->capture : nullptr;
}
