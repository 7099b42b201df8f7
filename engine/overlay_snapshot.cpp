/*
 * Builds the picture in two layers, the desktop colour over all of it and then the part of the
 * rectangle that lies on the screen.
 */
#include "engine/overlay_snapshot.h"

#include "platform/gfx/bitmap.h"
#include "platform/gfx/sys_colors.h"
#include "platform/wnd/cwnd.h"

#include <algorithm>

#include <cairo.h>

HBITMAP SnapshotUnder(CWnd& window, const RECT& clientRect)
{
    if (IsRectEmpty(clientRect))
        return nullptr;
    window.UpdateWindow();
    RECT onScreen = clientRect;
    window.ClientToScreen(&onScreen);
    HBITMAP picture = Bitmap::Create(RectWidth(onScreen), RectHeight(onScreen));
    if (!picture)
        return nullptr;
    COLORREF desktop = GetSysColor(COLOR_DESKTOP);
    cairo_t* cr = cairo_create(picture->Surface());
    cairo_set_source_rgb(cr, GetRValue(desktop) / 255.0, GetGValue(desktop) / 255.0, GetBValue(desktop) / 255.0);
    cairo_paint(cr);
    RECT visible { std::max<LONG>(onScreen.left, 0), std::max<LONG>(onScreen.top, 0),
        std::min<LONG>(onScreen.right, GetSystemMetrics(SM_CXSCREEN)),
        std::min<LONG>(onScreen.bottom, GetSystemMetrics(SM_CYSCREEN)) };
    if (!IsRectEmpty(visible)) {
        HBITMAP part = RenderScreen(visible);
        // The offset puts the clipped part back at its place: for a rectangle starting at -30,
        // visible.left is 0 and the part is drawn at x = 30, leaving 30 columns of desktop colour.
        cairo_set_source_surface(cr, part->Surface(), visible.left - onScreen.left, visible.top - onScreen.top);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_mark_dirty(picture->Surface());
    return picture;
}
