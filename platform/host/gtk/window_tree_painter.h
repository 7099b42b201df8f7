#pragma once
// Paints a top-level window of the layer with everything inside it, as the screen shows it: each window's
// surface in z-order, children over their parent, clipped to the parent's client area and to window
// regions. With an anchor window, only what the screen shows over the anchor: the anchor's descendants
// and the windows painted after it (a native widget takes the anchor's own place beneath them).

#include "platform/base/win_types.h"

#include <functional>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_region cairo_region_t;

namespace wnd {
struct Window;
}

class WindowTreePainter {
public:
    explicit WindowTreePainter(HWND topLevel, HWND anchor = nullptr);

    // Paints onto cr, whose origin is the top-level window's top-left corner.
    void Paint(cairo_t* cr) const;
    // The pixels the painted windows cover, in the top-level window's coordinates; the caller destroys it.
    cairo_region_t* Area() const;
    // Every window of the tree in the order it is painted (the top-level first).
    std::vector<HWND> PaintOrder() const;

private:
    // Calls visit with each window that is painted and the part of it the screen shows (screen coordinates).
    using Visit = std::function<void(const wnd::Window&, const cairo_region_t*)>;
    void Walk(const wnd::Window& w, const cairo_region_t* clip, bool included, bool& after, const Visit& visit) const;
    void WalkAll(const Visit& visit) const;

    HWND m_top { nullptr };
    HWND m_anchor { nullptr };
};
