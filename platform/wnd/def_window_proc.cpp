// What a window does with a message its procedure leaves to the system.

#include "platform/wnd/window_system.h"

#include "platform/gfx/sys_colors.h"

namespace wnd {

namespace {

    // The hit-test code sits in the low four bits, which SystemCommand masks off with 0xFFF0
    // before comparing, so this value still selects SC_MOVE.
    constexpr WPARAM kMoveByCaption = SC_MOVE | HTCAPTION;

    // Tests from the outside in. The point is compared with the window in screen coordinates, then
    // shifted to the window's own corner for the client test: 110,50 on a window placed at 100,20
    // is tested as 10,30.
    LRESULT HitTestFrame(const Window& w, POINT screen)
    {
        RECT rc = ScreenRect(w);
        if (!PtInRect(rc, screen))
            return HTNOWHERE;
        RECT client = ClientRectInWindow(w);
        POINT at { screen.x - rc.left, screen.y - rc.top };
        if (PtInRect(client, at))
            return HTCLIENT;
        RECT insets = FrameInsets(w.style, w.exStyle);
        // The left inset serves as the border's thickness, and the top inset takes in border and
        // caption. With insets of 3 left and 22 top, rows 3 to 21 are caption and rows 0 to 2 stay
        // border. WS_CAPTION is more than one bit, hence the comparison with the whole mask.
        if ((w.style & WS_CAPTION) == WS_CAPTION && at.y >= insets.left && at.y < insets.top)
            return HTCAPTION;
        return HTBORDER;
    }

    LRESULT SetCursorFor(HWND hwnd, WPARAM wParam, LPARAM lParam)
    {
        Window* w = Find(hwnd);
        if (!w)
            return FALSE;
        // The parent answers first, and one that leaves the message to DefWindowProc asks its own
        // parent in turn, so an outer window can override the cursor. A zero answer hands the
        // choice back to the child.
        if ((w->style & WS_CHILD) && SendMessage(w->parent->handle, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if (LOWORD(UINT_PTR(lParam)) != HTCLIENT) {
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            return TRUE;
        }
        // A class without a cursor leaves the cursor as the window last set it.
        if (w->windowClass && w->windowClass->cursor) {
            SetCursor(w->windowClass->cursor);
            return TRUE;
        }
        return FALSE;
    }

    LRESULT ControlColour(UINT message, WPARAM wParam)
    {
        auto* dc = reinterpret_cast<CDC*>(wParam);
        if (dc) {
            dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
            dc->SetBkColor(GetSysColor(
                message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_BTNFACE));
        }
        int brush = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_BTNFACE;
        return reinterpret_cast<LRESULT>(GetSysColorBrush(brush));
    }

    LRESULT SystemCommand(HWND hwnd, WPARAM command)
    {
        switch (command & 0xFFF0) {
        case SC_MOVE:
            StartMoving(hwnd);
            return 0;
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            return 0;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            return 0;
        // Closing goes through WM_CLOSE rather than straight to DestroyWindow, so the window's
        // procedure can refuse or, as a dialog does, turn it into a command.
        case SC_CLOSE:
            SendMessage(hwnd, WM_CLOSE, 0, 0);
            return 0;
        default:
            return 0;
        }
    }

} // namespace

} // namespace wnd

using namespace wnd;

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    switch (message) {
    case WM_NCCREATE: {
        auto* create = reinterpret_cast<CREATESTRUCT*>(lParam);
        if (create && create->lpszName)
            w->text = create->lpszName;
        return TRUE;
    }
    case WM_NCHITTEST:
        return HitTestFrame(*w, POINT { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) });
    // Nothing is drawn, but the BeginPaint and EndPaint pair is still needed: it validates the
    // update area, which would otherwise keep asking for WM_PAINT.
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        HBRUSH brush = w->windowClass ? w->windowClass->background : nullptr;
        auto* dc = reinterpret_cast<CDC*>(wParam);
        if (!brush || !dc)
            return 0;
        RECT client;
        GetClientRect(hwnd, &client);
        dc->FillRect(client, brush);
        return 1;
    }
    case WM_NCPAINT:
        DrawDefaultFrame(hwnd);
        return 0;
    case WM_NCACTIVATE:
        if (FrameInsets(w->style, w->exStyle).top > 0)
            DrawDefaultFrame(hwnd);
        return TRUE;
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if ((w->style & WS_CAPTION) == WS_CAPTION)
            DrawDefaultFrame(hwnd);
        return TRUE;
    // Here lParam points to a CString, not to a character buffer, and wParam is not read as a size
    // limit.
    case WM_GETTEXT:
        if (lParam)
            *reinterpret_cast<CString*>(lParam) = w->text;
        return w->text.GetLength();
    case WM_GETTEXTLENGTH:
        return w->text.GetLength();
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SETCURSOR:
        return SetCursorFor(hwnd, wParam, lParam);
    case WM_MOUSEACTIVATE:
        if (w->style & WS_CHILD)
            if (LRESULT answer = SendMessage(w->parent->handle, WM_MOUSEACTIVATE, wParam, lParam))
                return answer;
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        // The high word is set for a minimized window, which gets no focus. Focus already inside a
        // child stays there, so activation does not pull it out of a control.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && !IsChild(hwnd, GetFocus()))
            SetFocus(hwnd);
        return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTCAPTION)
            SendMessage(hwnd, WM_SYSCOMMAND, kMoveByCaption, lParam);
        return 0;
    case WM_SYSCOMMAND:
        return SystemCommand(hwnd, wParam);
    case WM_SYSKEYDOWN:
        // Alt+F4 may arrive at a child that has the focus, so the close command is sent to its
        // top-level window.
        if (wParam == VK_F4 && (lParam & KF_ALTDOWN_BIT))
            SendMessage(GetAncestorTopLevel(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_MOUSEWHEEL:
        return DefaultWheel(hwnd, wParam, lParam);
    case WM_CANCELMODE:
        // Capture held by another window is left alone.
        if (GetCapture() == hwnd)
            ReleaseCapture();
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return ControlColour(message, wParam);
    default:
        return 0;
    }
}
