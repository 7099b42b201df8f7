#include "platform/wnd/controls/control.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/controls/xp_theme.h"

namespace wnd {

CFont* Control::Font() const { return m_font ? m_font : static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT)); }

DWORD Control::Style() const { return DWORD(::GetWindowLongPtr(m_hwnd, GWL_STYLE)); }

CRect Control::ClientRect() const
{
    RECT rc {};
    ::GetClientRect(m_hwnd, &rc);
    return rc;
}

CString Control::Text() const
{
    Window* w = Find(m_hwnd);
    return w ? w->text : CString();
}

void Control::Redraw() const
{
    Invalidate();
    ::UpdateWindow(m_hwnd);
}

void Control::Notify(WORD code) const
{
    if (HWND parent = Parent())
        ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(WORD(::GetDlgCtrlID(m_hwnd)), code), LPARAM(m_hwnd));
}

LRESULT Control::Notify(UINT code, NMHDR& header) const
{
    header.hwndFrom = m_hwnd;
    header.idFrom = UINT_PTR(::GetDlgCtrlID(m_hwnd));
    header.code = code;
    HWND parent = Parent();
    return parent ? ::SendMessage(parent, WM_NOTIFY, header.idFrom, LPARAM(&header)) : 0;
}

HBRUSH Control::AskColours(CDC& dc, UINT ctlColorMessage) const
{
    HWND parent = Parent();
    LRESULT brush = parent ? ::SendMessage(parent, ctlColorMessage, WPARAM(&dc), LPARAM(m_hwnd))
                           : ::DefWindowProc(m_hwnd, ctlColorMessage, WPARAM(&dc), LPARAM(m_hwnd));
    return brush ? reinterpret_cast<HBRUSH>(brush) : GetSysColorBrush(COLOR_BTNFACE);
}

void Control::FillBackground(CDC& dc, HBRUSH brush) const
{
    if (brush && !brush->IsHollow())
        dc.FillRect(ClientRect(), brush);
}

void Control::PaintNow()
{
    // The whole control is painted each time, on a cleared surface.
    ::InvalidateRect(m_hwnd, nullptr, FALSE);
    PAINTSTRUCT paint;
    CDC* dc = ::BeginPaint(m_hwnd, &paint);
    if (!dc)
        return;
    if (Window* w = Find(m_hwnd))
        ClearClientArea(*w);
    dc->SelectObject(Font());
    Paint(*dc);
    ::EndPaint(m_hwnd, &paint);
}

void Control::PaintFrame()
{
    Window* w = Find(m_hwnd);
    if (!w || FrameInsets(w->style, w->exStyle).left == 0)
        return;
    CDC* dc = ::GetWindowDC(m_hwnd);
    RECT all { 0, 0, RectWidth(w->rect), RectHeight(w->rect) };
    RECT client = ClientRectInWindow(*w);
    dc->ExcludeClipRect(client.left, client.top, client.right, client.bottom);
    dc->FillSolidRect(all, GetSysColor(COLOR_WINDOW));
    xp::FieldFrame(*dc, all);
    ::ReleaseDC(m_hwnd, dc);
}

LRESULT Control::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintNow();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_NCPAINT:
        PaintFrame();
        return 0;
    case WM_SETFONT:
        m_font = reinterpret_cast<CFont*>(wParam);
        OnFontChanged();
        if (LOWORD(UINT_PTR(lParam)))
            Redraw();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_ENABLE:
        Invalidate();
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnFocus(message == WM_SETFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_CAPTURECHANGED:
        if (HWND(lParam) != m_hwnd)
            OnCaptureLost();
        return 0;
    case WM_SIZE:
        OnSized();
        return 0;
    case WM_SETTEXT: {
        LRESULT result = ::DefWindowProc(m_hwnd, message, wParam, lParam);
        Invalidate();
        return result;
    }
    case WM_CHAR:
        OnChar(char32_t(wParam));
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        if (OnKey(message, UINT(wParam), lParam))
            return 0;
        break;
    case WM_MOUSELEAVE:
        OnMouse(message, 0, CPoint());
        return 0;
    default:
        if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) {
            OnMouse(message, UINT(wParam), CPoint(lParam));
            return 0;
        }
        break;
    }
    return ::DefWindowProc(m_hwnd, message, wParam, lParam);
}

} // namespace wnd
