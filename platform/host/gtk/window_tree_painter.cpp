#include "platform/host/gtk/window_tree_painter.h"

#include "platform/wnd/window_system.h"

#include <cairo.h>

#include <algorithm>

namespace {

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
    cairo_region_t* own = wnd::ScreenRegionOf(w, clip);
    bool isAnchor = w.handle == m_anchor;
    if ((included || after) && !isAnchor && !cairo_region_is_empty(own))
        visit(w, own);
    cairo_region_t* inner = wnd::ChildrenRegionOf(w, own);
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
    cairo_region_t* all = wnd::RegionOfRect(wnd::ScreenRect(*top));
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
    WalkAll([&](const wnd::Window& w, const cairo_region_t* shown) { wnd::PaintSurface(cr, w, shown); });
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
