/*
 * Draws static text, rectangles, frames and etched lines, and reports clicks to the parent when
 * SS_NOTIFY is set. Paint picks the shape from the type bits of the style and leaves the types it
 * does not list to PaintText. The style is read afresh on each call, so the control keeps no
 * drawing state of its own.
 */
#include "platform/wnd/controls/static_control.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/controls/xp_theme.h"

namespace wnd {

LRESULT StaticControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // HTTRANSPARENT sends the hit test on to the window beneath, so a label does not block the
    // mouse.
    if (message == WM_NCHITTEST && !(Style() & SS_NOTIFY))
        return HTTRANSPARENT;
    return Control::Handle(message, wParam, lParam);
}

void StaticControl::OnMouse(UINT message, UINT, CPoint)
{
    if (!(Style() & SS_NOTIFY))
        return;
    if (message == WM_LBUTTONDOWN)
        Notify(STN_CLICKED);
    else if (message == WM_LBUTTONDBLCLK)
        Notify(STN_DBLCLK);
}

void StaticControl::Paint(CDC& dc)
{
    CRect rc = ClientRect();
    switch (Style() & SS_TYPEMASK) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: {
        static constexpr int kColours[] = { COLOR_3DDKSHADOW, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT };
        // The three type values follow one another in the order of the table: SS_GRAYRECT less
        // SS_BLACKRECT is 1, which picks COLOR_BTNSHADOW.
        dc.FillSolidRect(rc, GetSysColor(kColours[(Style() & SS_TYPEMASK) - SS_BLACKRECT]));
        return;
    }
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: {
        static constexpr int kColours[] = { COLOR_3DDKSHADOW, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT };
        COLORREF colour = GetSysColor(kColours[(Style() & SS_TYPEMASK) - SS_BLACKFRAME]);
        dc.Draw3dRect(rc, colour, colour);
        return;
    }
    case SS_ETCHEDHORZ:
        // A rectangle two pixels high leaves just its edges, a dark line above a light one, which
        // looks like a groove.
        dc.Draw3dRect(CRect(rc.left, rc.top, rc.right, rc.top + 2), GetSysColor(COLOR_BTNSHADOW),
            GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    case SS_ETCHEDVERT:
        dc.Draw3dRect(CRect(rc.left, rc.top, rc.left + 2, rc.bottom), GetSysColor(COLOR_BTNSHADOW),
            GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    case SS_ETCHEDFRAME:
        dc.Draw3dRect(rc, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        // The inner frame swaps the two colours, so that the pair reads as a groove and not as a
        // raised edge.
        dc.Draw3dRect(CRect(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1), GetSysColor(COLOR_BTNHIGHLIGHT),
            GetSysColor(COLOR_BTNSHADOW));
        return;
    default:
        PaintText(dc);
        return;
    }
}

void StaticControl::PaintText(CDC& dc)
{
    CRect rc = ClientRect();
    FillBackground(dc, AskColours(dc, WM_CTLCOLORSTATIC));
    if (Style() & SS_SUNKEN) {
        // The frame is filled with its own colours, which the text's background must not take.
        COLORREF background = dc.GetBkColor();
        dc.Draw3dRect(rc, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.SetBkColor(background);
    }
    // Must come after AskColours, or the parent's text colour would replace the disabled one.
    if (!IsEnabled())
        dc.SetTextColor(xp::kDisabledText);
    DWORD type = Style() & SS_TYPEMASK;
    UINT format = (Style() & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    if (type == SS_CENTER)
        format |= DT_CENTER;
    else if (type == SS_RIGHT)
        format |= DT_RIGHT;
    if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP)
        format |= DT_SINGLELINE;
    else
        format |= DT_WORDBREAK;
    // DT_VCENTER works with single-line text alone, so wrapping is given up here.
    if (Style() & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    dc.DrawText(Text(), &rc, format);
}

} // namespace wnd
