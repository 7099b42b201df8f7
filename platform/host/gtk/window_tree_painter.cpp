#include "platform/host/gtk/window_tree_painter.h"

#include "platform/wnd/window_system.h"

#include <cairo.h>

#include <algorithm>

namespace {

cairo_region_t* RegionOfRect(const RECT& rc)
{
    cairo_rectangle_int_t r { rc.left, rc.top, std::max<LONG>(RectWidth(rc), 0), std::max<LONG>(RectHeight(rc), 0) };
    return cairo_region_create_rectangle(&r);
}

bool Shown(const wnd::Window& w) { return (w.style & WS_VISIBLE) && !(w.style & WS_MINIMIZE); }

} // namespace

WindowTreePainter::WindowTreePainter(HWND topLevel, HWND anchor)
    : m_top(topLevel)
    , m_anchor(anchor)
{
}

void WindowTreePainter::Walk(
    const wnd::Window& w, const cairo_region_t* clip, bool included, bool& after, const Visit& visit) const
{
    if (!Shown(w))
        return;
    RECT screen = wnd::ScreenRect(w);
    cairo_region_t* own = RegionOfRect(screen);
    cairo_region_intersect(own, clip);
    if (w.region) {
        cairo_region_t* shape = cairo_region_copy(w.region->Region());
        cairo_region_translate(shape, screen.left, screen.top);
        cairo_region_intersect(own, shape);
        cairo_region_destroy(shape);
    }
    bool isAnchor = w.handle == m_anchor;
    if ((included || after) && !isAnchor && !cairo_region_is_empty(own))
        visit(w, own);
    POINT origin = wnd::ClientOriginOnScreen(w);
    RECT client = wnd::ClientRectInWindow(w);
    cairo_region_t* inner
        = RegionOfRect(RECT { origin.x, origin.y, origin.x + RectWidth(client), origin.y + RectHeight(client) });
    cairo_region_intersect(inner, own);
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it)
        Walk(**it, inner, included || isAnchor, after, visit);
    if (isAnchor)
        after = true;
    cairo_region_destroy(inner);
    cairo_region_destroy(own);
}

void WindowTreePainter::WalkAll(const Visit& visit) const
{
    const wnd::Window* top = wnd::Find(m_top);
    if (!top)
        return;
    cairo_region_t* all = RegionOfRect(wnd::ScreenRect(*top));
    bool after = false;
    Walk(*top, all, m_anchor == nullptr, after, visit);
    cairo_region_destroy(all);
}

void WindowTreePainter::Paint(cairo_t* cr) const
{
    const wnd::Window* top = wnd::Find(m_top);
    if (!top)
        return;
    RECT frame = wnd::ScreenRect(*top);
    cairo_save(cr);
    cairo_translate(cr, -frame.left, -frame.top);
    WalkAll([&](const wnd::Window& w, const cairo_region_t* shown) {
        if (!w.surface)
            return;
        cairo_save(cr);
        for (int i = 0; i < cairo_region_num_rectangles(shown); ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(shown, i, &r);
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        }
        cairo_clip(cr);
        RECT at = wnd::ScreenRect(w);
        cairo_set_source_surface(cr, w.surface, at.left, at.top);
        cairo_paint(cr);
        cairo_restore(cr);
    });
    cairo_restore(cr);
}

cairo_region_t* WindowTreePainter::Area() const
{
    cairo_region_t* area = cairo_region_create();
    WalkAll([&](const wnd::Window&, const cairo_region_t* shown) { cairo_region_union(area, shown); });
    if (const wnd::Window* top = wnd::Find(m_top)) {
        RECT frame = wnd::ScreenRect(*top);
        cairo_region_translate(area, -frame.left, -frame.top);
    }
    return area;
}

std::vector<HWND> WindowTreePainter::PaintOrder() const
{
    std::vector<HWND> order;
    WindowTreePainter all(m_top);
    all.WalkAll([&](const wnd::Window& w, const cairo_region_t*) { order.push_back(w.handle); });
    return order;
}
