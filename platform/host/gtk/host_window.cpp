#include "platform/host/gtk/host_window.h"

#include "platform/base/start_phases.h"
#include "platform/gfx/sys_colors.h"
#include "platform/host/gtk/gtk_host.h"
#include "platform/host/gtk/window_tree_painter.h"
#include "platform/wnd/wheel_api.h"
#include "platform/wnd/window_system.h"

#include <cairo-xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <utility>

namespace {

cairo_region_t* RegionOfRect(int width, int height)
{
    cairo_rectangle_int_t r { 0, 0, std::max(width, 0), std::max(height, 0) };
    return cairo_region_create_rectangle(&r);
}

bool SameRegion(const cairo_region_t* a, const cairo_region_t* b)
{
    if (!a || !b)
        return a == b;
    return cairo_region_equal(a, b);
}

// Whether a window's owner (or its owner's) is iconic: owned windows go with it, as pop-ups do.
bool OwnerIconic(HWND hwnd)
{
    for (HWND owner = GetWindow(hwnd, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER)) {
        if (IsIconic(GetAncestorTopLevel(owner)))
            return true;
    }
    return false;
}

// Windows the desktop does not manage: owned pop-ups (hint windows, panels, forms, menus, list drops), tool
// and top-most windows. They stand exactly where the layer puts them; only one the layer activates (a form,
// a notice) takes the keyboard, by itself (see Present).
bool IsPopup(HWND hwnd)
{
    DWORD exStyle = DWORD(GetWindowLongPtr(hwnd, GWL_EXSTYLE));
    return GetWindow(hwnd, GW_OWNER) || (exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE));
}

} // namespace

HostWindow::HostWindow(GtkHost& host, HWND hwnd)
    : m_host(host)
    , m_hwnd(hwnd)
{
    m_window = gtk_window_new(IsPopup(hwnd) ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(m_window), FALSE);
    gtk_widget_set_app_paintable(m_window, TRUE);
    if (HWND owner = GetWindow(hwnd, GW_OWNER))
        if (HostWindow* ownerWindow = host.WindowFor(GetAncestorTopLevel(owner)))
            gtk_window_set_transient_for(GTK_WINDOW(m_window), ownerWindow->Window());
    g_signal_connect(m_window, "key-press-event", G_CALLBACK(OnKey), this);
    g_signal_connect(m_window, "key-release-event", G_CALLBACK(OnKey), this);
    g_signal_connect(m_window, "delete-event", G_CALLBACK(OnDelete), this);
    g_signal_connect(m_window, "notify::is-active", G_CALLBACK(OnActiveChanged), this);
    g_signal_connect(m_window, "window-state-event", G_CALLBACK(OnWindowState), this);
    g_signal_connect(m_window, "configure-event", G_CALLBACK(OnConfigure), this);
    g_signal_connect_after(m_window, "realize", G_CALLBACK(OnRealize), this);

    m_overlay = gtk_overlay_new();
    g_signal_connect(m_overlay, "get-child-position", G_CALLBACK(OnChildPosition), this);
    gtk_container_add(GTK_CONTAINER(m_window), m_overlay);
    m_base = gtk_drawing_area_new();
    gtk_widget_set_can_focus(m_base, TRUE);
    g_signal_connect(m_base, "draw", G_CALLBACK(OnDrawBase), this);
    ConnectInput(m_base);
    gtk_container_add(GTK_CONTAINER(m_overlay), m_base);
    gtk_widget_show(m_base);
    gtk_widget_show(m_overlay);
}

HostWindow::~HostWindow()
{
    if (m_unveilBound)
        g_source_remove(m_unveilBound);
    while (!m_natives.empty())
        RemoveNative(m_natives.back().widget);
    g_signal_handlers_disconnect_by_data(m_window, this);
    g_signal_handlers_disconnect_by_data(m_overlay, this);
    g_signal_handlers_disconnect_by_data(m_base, this);
    gtk_widget_destroy(m_window);
    if (m_shape)
        cairo_region_destroy(m_shape);
}

GtkWindow* HostWindow::Window() const { return GTK_WINDOW(m_window); }

bool HostWindow::Managed() const { return gtk_window_get_window_type(GTK_WINDOW(m_window)) == GTK_WINDOW_TOPLEVEL; }

void HostWindow::OnRealize(GtkWidget*, void* self) { static_cast<HostWindow*>(self)->OfferOnlyWhatTheLayerFollows(); }

void HostWindow::OfferOnlyWhatTheLayerFollows()
{
    // Read by the window manager when the window is mapped.
    if (!Managed() || !Surface())
        return;
    bool minimises = GetWindowLongPtr(m_hwnd, GWL_STYLE) & WS_MINIMIZEBOX;
    gdk_window_set_functions(
        Surface(), GdkWMFunction(GDK_FUNC_MOVE | GDK_FUNC_CLOSE | (minimises ? GDK_FUNC_MINIMIZE : 0)));
}

void HostWindow::KeepSize(int width, int height)
{
    if (!Managed())
        return;
    GdkGeometry size {};
    size.min_width = size.max_width = width;
    size.min_height = size.max_height = height;
    gtk_window_set_geometry_hints(
        GTK_WINDOW(m_window), nullptr, &size, GdkWindowHints(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
}

GdkWindow* HostWindow::Surface() const { return gtk_widget_get_window(m_window); }

bool HostWindow::Active() const { return m_shown && gtk_window_is_active(GTK_WINDOW(m_window)); }

void HostWindow::ConnectInput(GtkWidget* widget)
{
    gtk_widget_add_events(widget,
        GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_ENTER_NOTIFY_MASK
            | GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
    g_signal_connect(widget, "button-press-event", G_CALLBACK(OnButton), this);
    g_signal_connect(widget, "button-release-event", G_CALLBACK(OnButton), this);
    g_signal_connect(widget, "motion-notify-event", G_CALLBACK(OnMotion), this);
    g_signal_connect(widget, "scroll-event", G_CALLBACK(OnScroll), this);
    g_signal_connect(widget, "enter-notify-event", G_CALLBACK(OnCrossing), this);
    g_signal_connect(widget, "leave-notify-event", G_CALLBACK(OnCrossing), this);
}

void HostWindow::Follow(POINT origin)
{
    RECT rc {};
    GetWindowRect(m_hwnd, &rc);
    // An iconic window stays mapped for the desktop to keep it iconified (and bring it back from its taskbar).
    // Without a window manager nothing could: the layer then minimises no window (see Iconifies), and one
    // iconic all the same (a window manager that has gone) is taken off the screen until it is restored.
    bool iconic = IsIconic(m_hwnd);
    bool visible = IsWindowVisible(m_hwnd) && RectWidth(rc) > 0 && RectHeight(rc) > 0 && !OwnerIconic(m_hwnd)
        && (!iconic || m_host.Iconifies());
    if (!visible) {
        if (m_shown)
            gtk_widget_hide(m_window);
        m_shown = false;
        return;
    }
    RECT onDisplay { rc.left + origin.x, rc.top + origin.y, rc.right + origin.x, rc.bottom + origin.y };
    if (!m_placed || onDisplay != m_rect) {
        gtk_window_move(GTK_WINDOW(m_window), onDisplay.left, onDisplay.top);
        if (!m_placed || RectWidth(onDisplay) != RectWidth(m_rect) || RectHeight(onDisplay) != RectHeight(m_rect)) {
            KeepSize(RectWidth(onDisplay), RectHeight(onDisplay));
            gtk_window_resize(GTK_WINDOW(m_window), RectWidth(onDisplay), RectHeight(onDisplay));
            gtk_widget_queue_draw(m_window);
        }
        m_rect = onDisplay;
        m_placed = true;
    }
    if (const wnd::Window* w = wnd::Find(m_hwnd)) {
        // Only on a change: each new title is a property change that the X server reports back.
        if (g_strcmp0(gtk_window_get_title(GTK_WINDOW(m_window)), w->text.GetString()) != 0)
            gtk_window_set_title(GTK_WINDOW(m_window), w->text.GetString());
        bool topmost = (w->exStyle & WS_EX_TOPMOST) != 0;
        if (topmost != m_topmost && gtk_window_get_window_type(GTK_WINDOW(m_window)) == GTK_WINDOW_TOPLEVEL)
            gtk_window_set_keep_above(GTK_WINDOW(m_window), topmost);
        m_topmost = topmost;
    }
    bool offScreen = !OnLayerScreen(rc);
    // Drawn where no screen reaches, it is seen first where the layer moves it, drawn there by the toolkit's next
    // frame (veiled, once it is unveiled).
    if (m_shown && m_offScreen && !offScreen) {
        m_awaitingDraw = true;
        gtk_widget_queue_draw(m_window);
    }
    m_offScreen = offScreen;
    if (offScreen && !m_veiled && m_host.KeepsWindowsOnTheScreen() && Managed())
        Veil();
    if (offScreen && m_unveilWanted) {
        m_unveilWanted = false;
        if (m_unveilBound)
            g_source_remove(m_unveilBound);
        m_unveilBound = 0;
    }
    ApplyShape();
    if (!m_shown) {
        MapShaped();
        if (!m_unseen && !offScreen)
            ShowLayerPicture();
        m_shown = true;
        m_iconified = false;
        SetCursor(m_host.m_gdkCursor);
    }
    if (m_veiled && !offScreen && !m_unveilWanted) {
        m_unveilWanted = true;
        m_unveilBound = g_timeout_add(kUnveilBound, G_SOURCE_FUNC(OnUnveilBound), this);
        UnveilWhenInPlace();
    }
    FollowIconic(iconic);
    PlaceNatives();
}

bool HostWindow::OnLayerScreen(const RECT& rc) const
{
    SIZE screen = m_host.ScreenSize();
    RECT onScreen {};
    return IntersectRect(onScreen, rc, RECT { 0, 0, screen.cx, screen.cy });
}

bool HostWindow::ComingIntoView(RECT& place) const
{
    if (!m_shown || !IsWindow(m_hwnd))
        return false;
    RECT rc {};
    GetWindowRect(m_hwnd, &rc);
    bool movingOn = m_offScreen && IsWindowVisible(m_hwnd) && OnLayerScreen(rc);
    if (!movingOn && !m_awaitingDraw && !m_unveilWanted)
        return false;
    POINT origin = m_host.m_origin;
    place = RECT { rc.left + origin.x, rc.top + origin.y, rc.right + origin.x, rc.bottom + origin.y };
    return true;
}

void HostWindow::FollowIconic(bool iconic)
{
    if (iconic == m_iconified)
        return;
    m_iconified = iconic;
    if (iconic) {
        gtk_window_iconify(GTK_WINDOW(m_window));
        return;
    }
    gtk_window_deiconify(GTK_WINDOW(m_window));
    gtk_window_present(GTK_WINDOW(m_window));
}

void HostWindow::MapShaped()
{
    // Shaped before it is mapped: a window the shape cuts back later uncovers the windows below, which the
    // X server fills with their backgrounds until they are drawn again.
    gtk_widget_realize(m_window);
    if (GdkWindow* surface = Surface(); surface && m_veiled) {
        cairo_region_t* nowhere = cairo_region_create();
        gdk_window_shape_combine_region(surface, nowhere, 0, 0);
        cairo_region_destroy(nowhere);
    } else if (surface && m_shape) {
        gdk_window_shape_combine_region(surface, m_shape, 0, 0);
    }
    m_unseen = m_veiled || (m_shape && cairo_region_is_empty(m_shape));
    gtk_widget_show(m_window);
}

void HostWindow::ShowLayerPicture()
{
    GdkWindow* surface = Surface();
    int width = RectWidth(m_rect);
    int height = RectHeight(m_rect);
    if (!surface || !GDK_IS_X11_WINDOW(surface) || width <= 0 || height <= 0)
        return;
    Display* x = GDK_WINDOW_XDISPLAY(surface);
    GdkVisual* visual = gdk_window_get_visual(surface);
    Pixmap picture = XCreatePixmap(
        x, GDK_WINDOW_XID(surface), unsigned(width), unsigned(height), unsigned(gdk_visual_get_depth(visual)));
    // The layer's picture of the screen at the window's place: the window itself, and where its shape leaves
    // the screen showing, the windows below it.
    RECT place { m_rect.left - m_host.m_origin.x, m_rect.top - m_host.m_origin.y, m_rect.right - m_host.m_origin.x,
        m_rect.bottom - m_host.m_origin.y };
    HBITMAP screen = RenderScreen(place);
    cairo_surface_t* target = cairo_xlib_surface_create(x, picture, GDK_VISUAL_XVISUAL(visual), width, height);
    cairo_t* cr = cairo_create(target);
    if (screen)
        cairo_set_source_surface(cr, screen->Surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_finish(target);
    cairo_surface_destroy(target);
    // Set once the toolkit has mapped the window (it leaves the background empty as it maps) and shown at
    // once.
    XSetWindowBackgroundPixmap(x, GDK_WINDOW_XID(surface), picture);
    XClearWindow(x, GDK_WINDOW_XID(surface));
    XFreePixmap(x, picture);
    m_pictureInBackground = true;
}

void HostWindow::Uncover(const RECT& display)
{
    RECT overlap {};
    GdkWindow* surface = Surface();
    if (!m_shown || !IntersectRect(overlap, display, m_rect) || !surface || !GDK_IS_X11_WINDOW(surface))
        return;
    // Only the part uncovered, and none of a native widget's (a page keeps what it drew there).
    cairo_region_t* part = RegionOfRect(0, 0);
    cairo_rectangle_int_t r { overlap.left - m_rect.left, overlap.top - m_rect.top, RectWidth(overlap),
        RectHeight(overlap) };
    cairo_region_union_rectangle(part, &r);
    for (const Native& n : m_natives) {
        if (!gtk_widget_get_visible(n.widget))
            continue;
        cairo_rectangle_int_t place { n.place.left, n.place.top, RectWidth(n.place), RectHeight(n.place) };
        cairo_region_subtract_rectangle(part, &place);
    }
    RECT place { m_rect.left - m_host.m_origin.x, m_rect.top - m_host.m_origin.y, m_rect.right - m_host.m_origin.x,
        m_rect.bottom - m_host.m_origin.y };
    HBITMAP screen = cairo_region_is_empty(part) ? nullptr : RenderScreen(place);
    if (screen) {
        // Drawn on the window itself at once, behind the toolkit's back: its own drawing of the same comes
        // with its next frame.
        GdkVisual* visual = gdk_window_get_visual(surface);
        cairo_surface_t* target = cairo_xlib_surface_create(GDK_WINDOW_XDISPLAY(surface), GDK_WINDOW_XID(surface),
            GDK_VISUAL_XVISUAL(visual), RectWidth(m_rect), RectHeight(m_rect));
        cairo_t* cr = cairo_create(target);
        gdk_cairo_region(cr, part);
        cairo_clip(cr);
        cairo_set_source_surface(cr, screen->Surface(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_finish(target);
        cairo_surface_destroy(target);
    }
    cairo_region_destroy(part);
}

void HostWindow::EmptyBackground()
{
    GdkWindow* surface = Surface();
    if (!m_pictureInBackground || !surface || !GDK_IS_X11_WINDOW(surface))
        return;
    // A picture kept there would grow stale: where the window is uncovered later, the X server would fill
    // it with what the window showed when it was mapped.
    XSetWindowBackgroundPixmap(GDK_WINDOW_XDISPLAY(surface), GDK_WINDOW_XID(surface), None);
    m_pictureInBackground = false;
}

void HostWindow::Veil()
{
    m_veiled = true;
    m_unseen = true;
    cairo_region_t* nowhere = cairo_region_create();
    gtk_widget_shape_combine_region(m_window, nowhere);
    gtk_widget_input_shape_combine_region(m_window, nowhere);
    cairo_region_destroy(nowhere);
}

void HostWindow::UnveilWhenInPlace()
{
    GdkWindow* surface = Surface();
    if (!m_unveilWanted || !surface)
        return;
    int x = 0, y = 0;
    gdk_window_get_origin(surface, &x, &y);
    if (x == m_rect.left && y == m_rect.top)
        Unveil();
}

void HostWindow::Unveil()
{
    m_veiled = false;
    m_unveilWanted = false;
    m_awaitingDraw = false;
    if (m_unveilBound)
        g_source_remove(m_unveilBound);
    m_unveilBound = 0;
    SetShape();
}

void HostWindow::DrawWholeNow()
{
    // Native widgets and all: where the shape gives the window back, the X server shows its background until
    // the toolkit draws it, with its next frame, later while the program is busy.
    if (GdkWindow* surface = Surface()) {
        gdk_window_invalidate_rect(surface, nullptr, TRUE);
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gdk_window_process_updates(surface, TRUE);
        G_GNUC_END_IGNORE_DEPRECATIONS
        gdk_display_flush(gdk_window_get_display(surface));
    }
}

int HostWindow::OnConfigure(GtkWidget*, void*, void* self)
{
    static_cast<HostWindow*>(self)->UnveilWhenInPlace();
    return FALSE;
}

int HostWindow::OnUnveilBound(void* self)
{
    auto* window = static_cast<HostWindow*>(self);
    window->m_unveilBound = 0;
    if (window->m_unveilWanted)
        window->Unveil();
    return G_SOURCE_REMOVE;
}

void HostWindow::ApplyShape()
{
    const wnd::Window* w = wnd::Find(m_hwnd);
    const cairo_region_t* region = w && w->region ? w->region->Region() : nullptr;
    bool transparent = w && (w->exStyle & WS_EX_TRANSPARENT);
    if (SameRegion(region, m_shape) && transparent == m_transparent)
        return;
    if (m_shape)
        cairo_region_destroy(m_shape);
    m_shape = region ? cairo_region_copy(region) : nullptr;
    m_transparent = transparent;
    if (!m_veiled)
        SetShape();
}

void HostWindow::SetShape()
{
    // The shape clips what the window shows and where it takes the pointer, as a window region does; a
    // window that lets the mouse through to those below takes it nowhere.
    gtk_widget_shape_combine_region(m_window, m_shape);
    cairo_region_t* nowhere = m_transparent ? cairo_region_create() : nullptr;
    gtk_widget_input_shape_combine_region(m_window, m_transparent ? nowhere : m_shape);
    if (nowhere)
        cairo_region_destroy(nowhere);
    // A window seen for the first time since it showed nothing (veiled, or its region empty) is drawn at once.
    bool wasUnseen = std::exchange(m_unseen, m_shape && cairo_region_is_empty(m_shape));
    if (wasUnseen && !m_unseen && m_shown) {
        DrawWholeNow();
        MarkStartPhase("drawn-in-view");
    }
}

void HostWindow::Damage(const RECT& screen)
{
    if (!m_shown)
        return;
    RECT layer { m_rect.left - m_host.m_origin.x, m_rect.top - m_host.m_origin.y, m_rect.right - m_host.m_origin.x,
        m_rect.bottom - m_host.m_origin.y };
    RECT part {};
    if (!IntersectRect(part, screen, layer))
        return;
    gtk_widget_queue_draw_area(
        m_window, part.left - layer.left, part.top - layer.top, RectWidth(part), RectHeight(part));
}

void HostWindow::SetCursor(GdkCursor* cursor)
{
    if (GdkWindow* surface = Surface())
        gdk_window_set_cursor(surface, cursor);
}

void HostWindow::AddNative(HWND anchor, GtkWidget* widget)
{
    Native native { anchor, widget, gtk_drawing_area_new() };
    native.area = cairo_region_create();
    g_signal_connect(native.cover, "draw", G_CALLBACK(OnDrawCover), this);
    ConnectInput(native.cover);
    gtk_overlay_add_overlay(GTK_OVERLAY(m_overlay), widget);
    gtk_overlay_add_overlay(GTK_OVERLAY(m_overlay), native.cover);
    // The cover takes input only inside its input shape (the layer windows it shows); elsewhere input
    // passes through it to the native widget.
    gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(m_overlay), native.cover, TRUE);
    gtk_widget_input_shape_combine_region(native.cover, native.area);
    gtk_widget_hide(widget);
    m_natives.push_back(native);
    PlaceNatives();
}

void HostWindow::RemoveNative(GtkWidget* widget)
{
    auto it = std::find_if(m_natives.begin(), m_natives.end(), [&](const Native& n) { return n.widget == widget; });
    if (it == m_natives.end())
        return;
    g_signal_handlers_disconnect_by_data(it->cover, this);
    gtk_container_remove(GTK_CONTAINER(m_overlay), it->widget);
    gtk_widget_destroy(it->cover);
    cairo_region_destroy(it->area);
    m_natives.erase(it);
}

bool HostWindow::NativeHasFocus() const
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(m_window));
    return focus && std::any_of(m_natives.begin(), m_natives.end(), [&](const Native& n) {
        return focus == n.widget || gtk_widget_is_ancestor(focus, n.widget);
    });
}

void HostWindow::FocusMovedTo(HWND focus)
{
    if (!NativeHasFocus())
        return;
    bool onNative = std::any_of(m_natives.begin(), m_natives.end(),
        [&](const Native& n) { return n.anchor == focus || IsChild(n.anchor, focus); });
    if (!onNative)
        gtk_widget_grab_focus(m_base);
}

void HostWindow::Present()
{
    gtk_window_present(GTK_WINDOW(m_window));
    if (gtk_window_get_window_type(GTK_WINDOW(m_window)) != GTK_WINDOW_POPUP)
        return;
    // A window manager leaves the windows it does not manage alone and does nothing when asked to
    // activate one: a pop-up the layer activated (a form, a notice) takes the keyboard itself, or what the
    // learner types into it goes to the window below.
    GdkWindow* surface = Surface();
    if (!surface || !GDK_IS_X11_WINDOW(surface))
        return;
    GdkDisplay* display = gdk_window_get_display(surface);
    gdk_x11_display_error_trap_push(display);
    XSetInputFocus(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(surface), RevertToParent, CurrentTime);
    gdk_x11_display_error_trap_pop_ignored(display);
}

const HostWindow::Native* HostWindow::NativeOf(GtkWidget* widget) const
{
    for (const Native& n : m_natives)
        if (n.widget == widget || n.cover == widget)
            return &n;
    return nullptr;
}

void HostWindow::PlaceNatives()
{
    if (m_natives.empty())
        return;
    RECT top {};
    GetWindowRect(m_hwnd, &top);
    bool resized = false;
    for (Native& n : m_natives) {
        RECT client {};
        GetClientRect(n.anchor, &client);
        POINT origin {};
        ClientToScreen(n.anchor, &origin);
        RECT place { origin.x - top.left, origin.y - top.top, origin.x - top.left + RectWidth(client),
            origin.y - top.top + RectHeight(client) };
        bool visible = m_shown && IsWindowVisible(n.anchor) && RectWidth(place) > 0 && RectHeight(place) > 0;
        if (place != n.place) {
            n.place = place;
            resized = true;
        }
        cairo_region_t* area = WindowTreePainter(m_hwnd, n.anchor).Area();
        cairo_region_translate(area, -place.left, -place.top);
        cairo_region_t* inside = RegionOfRect(RectWidth(place), RectHeight(place));
        cairo_region_intersect(area, inside);
        cairo_region_destroy(inside);
        if (!cairo_region_equal(area, n.area)) {
            gtk_widget_input_shape_combine_region(n.cover, area);
            gtk_widget_queue_draw(n.cover);
        }
        cairo_region_destroy(n.area);
        n.area = area;
        gtk_widget_set_visible(n.widget, visible);
        gtk_widget_set_visible(n.cover, visible && !cairo_region_is_empty(area));
    }
    if (resized)
        gtk_widget_queue_resize(m_overlay);
    // Natives stack among themselves as their anchors do.
    std::vector<HWND> order = WindowTreePainter(m_hwnd).PaintOrder();
    auto rank = [&](HWND anchor) { return std::find(order.begin(), order.end(), anchor) - order.begin(); };
    std::vector<Native> sorted = m_natives;
    std::stable_sort(sorted.begin(), sorted.end(),
        [&](const Native& a, const Native& b) { return rank(a.anchor) < rank(b.anchor); });
    bool reordered = false;
    for (size_t i = 0; i < sorted.size(); ++i)
        reordered = reordered || sorted[i].widget != m_natives[i].widget;
    if (!reordered)
        return;
    m_natives = sorted;
    for (size_t i = 0; i < m_natives.size(); ++i) {
        gtk_overlay_reorder_overlay(GTK_OVERLAY(m_overlay), m_natives[i].widget, int(2 * i));
        gtk_overlay_reorder_overlay(GTK_OVERLAY(m_overlay), m_natives[i].cover, int(2 * i + 1));
    }
}

int HostWindow::OnDrawBase(GtkWidget*, void* context, void* self)
{
    auto* window = static_cast<HostWindow*>(self);
    // A window the layer destroyed, still on the display a moment (see GtkHost::Sync): what it shows stays.
    if (!IsWindow(window->m_hwnd))
        return TRUE;
    auto* cr = static_cast<cairo_t*>(context);
    // Where the layer has painted nothing, the desktop shows, as in the layer's own picture of the screen.
    COLORREF desktop = GetSysColor(COLOR_DESKTOP);
    cairo_set_source_rgb(cr, GetRValue(desktop) / 255.0, GetGValue(desktop) / 255.0, GetBValue(desktop) / 255.0);
    cairo_paint(cr);
    WindowTreePainter(window->m_hwnd).Paint(cr);
    window->EmptyBackground();
    if (window->m_awaitingDraw && !window->m_veiled && !window->m_offScreen) {
        window->m_awaitingDraw = false;
        MarkStartPhase("drawn-in-view");
    }
    return TRUE;
}

int HostWindow::OnDrawCover(GtkWidget* widget, void* context, void* self)
{
    auto* window = static_cast<HostWindow*>(self);
    const Native* native = window->NativeOf(widget);
    if (!native)
        return TRUE;
    auto* cr = static_cast<cairo_t*>(context);
    cairo_translate(cr, -native->place.left, -native->place.top);
    WindowTreePainter(window->m_hwnd, native->anchor).Paint(cr);
    return TRUE;
}

int HostWindow::OnButton(GtkWidget*, void* event, void* self)
{
    auto* window = static_cast<HostWindow*>(self);
    auto* button = static_cast<GdkEventButton*>(event);
    // Double clicks are the layer's to make, by its own rules.
    if (button->type != GDK_BUTTON_PRESS && button->type != GDK_BUTTON_RELEASE)
        return TRUE;
    bool down = button->type == GDK_BUTTON_PRESS;
    if (down)
        gtk_widget_grab_focus(window->m_base);
    window->m_host.PointerAt(button->x_root, button->y_root);
    DWORD flags = 0;
    if (button->button == GDK_BUTTON_PRIMARY)
        flags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    else if (button->button == GDK_BUTTON_SECONDARY)
        flags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    if (flags)
        mouse_event(flags, 0, 0, 0, 0);
    return TRUE;
}

int HostWindow::OnMotion(GtkWidget*, void* event, void* self)
{
    auto* motion = static_cast<GdkEventMotion*>(event);
    static_cast<HostWindow*>(self)->m_host.PointerAt(motion->x_root, motion->y_root);
    return TRUE;
}

int HostWindow::OnScroll(GtkWidget*, void* event, void* self)
{
    auto* window = static_cast<HostWindow*>(self);
    auto* scroll = static_cast<GdkEventScroll*>(event);
    // A wheel's click is a whole notch; smooth scrolling (a touchpad, a wheel read finely) counts a unit of
    // delta as a notch and sends each whole notch as it is reached. Sideways scrolling is not the wheel.
    double delta = 0;
    if (scroll->direction == GDK_SCROLL_UP)
        delta = WHEEL_DELTA;
    else if (scroll->direction == GDK_SCROLL_DOWN)
        delta = -WHEEL_DELTA;
    else if (scroll->direction == GDK_SCROLL_SMOOTH)
        delta = -scroll->delta_y * WHEEL_DELTA;
    window->m_wheelRest += delta;
    int notches = int(window->m_wheelRest / WHEEL_DELTA);
    if (notches == 0)
        return TRUE;
    window->m_wheelRest -= notches * WHEEL_DELTA;
    // The pointer's place is known from its moves; a turn is no move (it selects nothing in an open list).
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, DWORD(notches * WHEEL_DELTA), 0);
    return TRUE;
}

int HostWindow::OnCrossing(GtkWidget*, void* event, void* self)
{
    auto* crossing = static_cast<GdkEventCrossing*>(event);
    // While a button is held the pointer stays with the window that took the press, and moves say where
    // it is; otherwise the layer's cursor follows it out (so that hover tracking sees it leave) and in.
    bool buttonHeld = crossing->state & (GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK);
    if (crossing->mode == GDK_CROSSING_NORMAL && !buttonHeld)
        static_cast<HostWindow*>(self)->m_host.PointerAt(crossing->x_root, crossing->y_root);
    return FALSE;
}

int HostWindow::OnKey(GtkWidget*, void* event, void* self)
{
    auto* window = static_cast<HostWindow*>(self);
    // A native widget with the keyboard (a page) gets its keys from the toolkit.
    if (window->NativeHasFocus())
        return FALSE;
    window->m_host.KeyEvent(event);
    return TRUE;
}

void HostWindow::OnActiveChanged(GtkWidget*, void*, void* self)
{
    // The desktop's keyboard came or went: the input method follows it.
    static_cast<HostWindow*>(self)->m_host.FollowFocus();
}

int HostWindow::OnWindowState(GtkWidget*, void* event, void* self)
{
    auto* window = static_cast<HostWindow*>(self);
    auto* state = static_cast<GdkEventWindowState*>(event);
    // The layer alone sizes and places its windows: a maximise or a full screen the desktop makes all the same
    // (a window manager may offer full screen to a window of a fixed size) is taken back.
    if (state->new_window_state & GDK_WINDOW_STATE_FULLSCREEN)
        gtk_window_unfullscreen(GTK_WINDOW(window->m_window));
    if (state->new_window_state & GDK_WINDOW_STATE_MAXIMIZED)
        gtk_window_unmaximize(GTK_WINDOW(window->m_window));
    if (!(state->changed_mask & GDK_WINDOW_STATE_ICONIFIED))
        return FALSE;
    // The desktop iconified the window or gave it back (its taskbar, its window menu): the layer follows.
    bool iconified = state->new_window_state & GDK_WINDOW_STATE_ICONIFIED;
    window->m_iconified = iconified;
    if (iconified != bool(IsIconic(window->m_hwnd)))
        PostMessage(window->m_hwnd, WM_SYSCOMMAND, iconified ? SC_MINIMIZE : SC_RESTORE, 0);
    return FALSE;
}

int HostWindow::OnDelete(GtkWidget*, void*, void* self)
{
    auto* window = static_cast<HostWindow*>(self);
    window->m_host.CloseRequested(window->m_hwnd);
    return TRUE;
}

int HostWindow::OnChildPosition(GtkWidget*, GtkWidget* child, void* allocation, void* self)
{
    const Native* native = static_cast<HostWindow*>(self)->NativeOf(child);
    if (!native)
        return FALSE;
    auto* place = static_cast<GdkRectangle*>(allocation);
    *place
        = GdkRectangle { native->place.left, native->place.top, RectWidth(native->place), RectHeight(native->place) };
    return TRUE;
}
