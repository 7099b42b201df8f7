// Where windows are: rectangles and points in screen and client coordinates, hit testing, and the
// metrics of the screen.

#include "platform/wnd/wheel_api.h"
#include "platform/wnd/window_system.h"

#include <algorithm>

namespace wnd {

// Answers where windows lie and which window is under a point, by turning rectangles relative to a
// parent into screen coordinates and testing the point against them. Hit testing picks a top-level
// window first and then descends through the children, taking the first match in each list, so
// list order decides which of two overlapping windows wins. The host supplies the screen size,
// which is copied into the desktop's rectangle when a caller asks for a window or client
// rectangle.
bool ContainsScreenPoint(const Window& w, POINT pt)
{
    RECT rc = ScreenRect(w);
    if (!PtInRect(rc, pt))
        return false;
    // Regions are relative to the window's top left corner: with the window at (100, 50), screen
    // point (130, 60) is tested as (30, 10).
    if (w.region && !w.region->PtInRegion(pt.x - rc.left, pt.y - rc.top))
        return false;
    // A grandparent exists only for a window that is not top-level. Such a window is clipped by
    // its parent's client area, so a part that sticks out cannot be hit.
    if (w.parent && w.parent->parent) {
        POINT origin = ClientOriginOnScreen(*w.parent);
        RECT client = ClientRectInWindow(*w.parent);
        RECT parentClient { origin.x, origin.y, origin.x + RectWidth(client), origin.y + RectHeight(client) };
        return PtInRect(parentClient, pt);
    }
    return true;
}

namespace {

    // Top-level windows with WS_EX_TRANSPARENT (a drag image) let the mouse through to those below.
    Window* TopLevelAt(POINT pt)
    {
        for (Window* w : Sys().desktop.children)
            if ((w->style & WS_VISIBLE) && !(w->style & WS_MINIMIZE) && !(w->exStyle & WS_EX_TRANSPARENT)
                && ContainsScreenPoint(*w, pt))
                return w;
        return nullptr;
    }

} // namespace

Window* WindowAt(POINT pt)
{
    Window* w = TopLevelAt(pt);
    // A disabled top-level window is the answer itself; its children are not searched.
    if (!w || (w->style & WS_DISABLED))
        return w;
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (Window* child : w->children) {
            if ((child->style & WS_VISIBLE) && ContainsScreenPoint(*child, pt)) {
                // A disabled child ends the search at its parent. Siblings lying below it are not
                // tried either.
                if (child->style & WS_DISABLED)
                    return w;
                w = child;
                // The break leaves the old parent's list, and the outer loop starts again on the
                // children of the new w until none contains the point.
                deeper = true;
                break;
            }
        }
    }
    return w;
}

} // namespace wnd

using namespace wnd;

namespace {

// The desktop is as large as the host's screen is now.
void RefreshDesktop(Window& w)
{
    System& s = Sys();
    if (&w == &s.desktop) {
        SIZE screen = s.host->ScreenSize();
        w.rect = RECT { 0, 0, screen.cx, screen.cy };
    }
}

} // namespace

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !rect)
        return FALSE;
    RefreshDesktop(*w);
    *rect = ScreenRect(*w);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !rect)
        return FALSE;
    RefreshDesktop(*w);
    RECT client = ClientRectInWindow(*w);
    *rect = RECT { 0, 0, RectWidth(client), RectHeight(client) };
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !point)
        return FALSE;
    POINT origin = ClientOriginOnScreen(*w);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !point)
        return FALSE;
    POINT origin = ClientOriginOnScreen(*w);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    RequireUiThread(__func__);
    // A null or unknown handle stands for the screen, whose origin is (0, 0).
    POINT a = from ? (Find(from) ? ClientOriginOnScreen(*Find(from)) : POINT {}) : POINT {};
    POINT b = to ? (Find(to) ? ClientOriginOnScreen(*Find(to)) : POINT {}) : POINT {};
    for (UINT i = 0; points && i < count; ++i) {
        // With client origins (100, 50) for from and (30, 20) for to, the point (5, 5) becomes
        // (75, 35).
        points[i].x += a.x - b.x;
        points[i].y += a.y - b.y;
    }
    // The shift is returned with x in the low word and y in the high word, each cut to 16 bits.
    return MAKELONG(WORD(std::int16_t(a.x - b.x)), WORD(std::int16_t(a.y - b.y)));
}

int MapWindowPoints(HWND from, HWND to, RECT* rect)
{
    // Works because a RECT is laid out like two POINTs, left and top followed by right and bottom.
    return MapWindowPoints(from, to, reinterpret_cast<POINT*>(rect), 2);
}

HWND WindowFromPoint(POINT screenPoint)
{
    RequireUiThread(__func__);
    Window* w = WindowAt(screenPoint);
    return w ? w->handle : nullptr;
}

// Looks at direct children only and does not descend. A point outside the client area gives null,
// while one inside that no child takes gives the parent itself.
HWND ChildWindowFromPointEx(HWND parent, POINT clientPoint, UINT flags)
{
    RequireUiThread(__func__);
    Window* p = Find(parent);
    if (!p)
        return nullptr;
    RECT client = ClientRectInWindow(*p);
    if (!PtInRect(RECT { 0, 0, RectWidth(client), RectHeight(client) }, clientPoint))
        return nullptr;
    for (Window* child : p->children) {
        if ((flags & CWP_SKIPINVISIBLE) && !(child->style & WS_VISIBLE))
            continue;
        if ((flags & CWP_SKIPDISABLED) && (child->style & WS_DISABLED))
            continue;
        if ((flags & CWP_SKIPTRANSPARENT) && (child->exStyle & WS_EX_TRANSPARENT))
            continue;
        // A child's rect is already in the client coordinates of its parent, so the point needs no
        // conversion.
        if (!PtInRect(child->rect, clientPoint))
            continue;
        if (child->region
            && !child->region->PtInRegion(clientPoint.x - child->rect.left, clientPoint.y - child->rect.top))
            continue;
        return child->handle;
    }
    return parent;
}

int GetSystemMetrics(int index)
{
    System* s = SysIfAny();
    // Without a System there is no host to ask, so a fixed size stands in.
    SIZE screen = s ? s->host->ScreenSize() : SIZE { 1024, 768 };
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        return screen.cx;
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN:
        return screen.cy;
    case SM_CYCAPTION:
        // The caption height here and the border and frame widths below match those in
        // FrameInsets; change them together, or layouts computed from metrics will disagree with
        // the real client area.
        return 26;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return 17;
    case SM_CYMENU:
        return 19;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return 13;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXMOUSEHOVER:
    case SM_CYMOUSEHOVER:
        return 4;
    default:
        return 0;
    }
}

UINT GetDoubleClickTime() { return 500; }

BOOL SystemParametersInfo(UINT action, UINT, void* out, UINT)
{
    constexpr UINT kWheelScrollLines = 3;
    // Other actions fail and leave out untouched.
    if (action != SPI_GETWHEELSCROLLLINES || !out)
        return FALSE;
    *static_cast<UINT*>(out) = kWheelScrollLines;
    return TRUE;
}
