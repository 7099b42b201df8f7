// What the wheel does where no window procedure takes it: a window with WS_VSCROLL scrolls itself, a
// window with a vertical scroll-bar control beside the pointer has that bar scroll it, and any other
// child passes the wheel up to its parent.

#include "platform/wnd/wheel_api.h"
#include "platform/wnd/window_system.h"

#include <cstdlib>

namespace wnd {

namespace {

    bool IsVerticalScrollBar(const Window& w)
    {
        return w.windowClass && EqualsNoCase(w.windowClass->name, WC_SCROLLBAR) && (w.style & SBS_VERT);
    }

    // The vertical scroll-bar control among w's children that scrolls what lies at the pointer: the nearest
    // one on the pointer's right (or under it) whose height spans the pointer, as a list's bar stands at the
    // list's right edge.
    HWND BarBesidePointer(const Window& w, POINT screen)
    {
        if (!PtInRect(ScreenRect(w), screen))
            return nullptr;
        HWND nearest = nullptr;
        LONG nearestRight = 0;
        for (const Window* child : w.children) {
            if (!IsVerticalScrollBar(*child) || !IsWindowVisible(child->handle) || !IsWindowEnabled(child->handle))
                continue;
            RECT bar = ScreenRect(*child);
            bool beside = screen.y >= bar.top && screen.y < bar.bottom && screen.x < bar.right;
            if (beside && (!nearest || bar.right < nearestRight)) {
                nearest = child->handle;
                nearestRight = bar.right;
            }
        }
        return nearest;
    }

} // namespace

int WheelLines(WPARAM wParam)
{
    UINT perNotch = 0;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &perNotch, 0);
    return GET_WHEEL_DELTA_WPARAM(wParam) * int(perNotch) / WHEEL_DELTA;
}

void ScrollByLines(HWND notified, UINT message, HWND bar, int lines)
{
    WORD code = lines > 0 ? SB_LINEUP : SB_LINEDOWN;
    // A scroll may move a question on and take the window away: what is gone hears nothing more.
    auto present = [&] { return IsWindow(notified) && (!bar || IsWindow(bar)); };
    for (int i = 0; i < std::abs(lines) && present(); ++i)
        SendMessage(notified, message, MAKEWPARAM(code, 0), LPARAM(bar));
    if (lines != 0 && present())
        SendMessage(notified, message, MAKEWPARAM(SB_ENDSCROLL, 0), LPARAM(bar));
}

LRESULT DefaultWheel(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    if (w->style & WS_VSCROLL) {
        ScrollByLines(hwnd, WM_VSCROLL, nullptr, WheelLines(wParam));
        return 0;
    }
    if (HWND bar = BarBesidePointer(*w, POINT { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) })) {
        SendMessage(bar, WM_MOUSEWHEEL, wParam, lParam);
        return 0;
    }
    if (!(w->style & WS_CHILD) || !w->parent)
        return 0;
    return SendMessage(w->parent->handle, WM_MOUSEWHEEL, wParam, lParam);
}

} // namespace wnd
