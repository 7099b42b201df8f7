#include "platform/host/gtk/gtk_host.h"

#include "platform/gfx/font_config.h"
#include "platform/host/gtk/host_window.h"
#include "platform/host/gtk/input_method.h"
#include "platform/host/gtk/key_map.h"
#include "platform/wnd/ime_caret.h"
#include "platform/wnd/window_system.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

thread_local GtkHost* t_current = nullptr;

const char* CursorName(HCURSOR cursor)
{
    switch (reinterpret_cast<UINT_PTR>(cursor)) {
    case 0:
        return "none";
    case IDC_IBEAM:
        return "text";
    case IDC_WAIT:
        return "wait";
    case IDC_CROSS:
        return "crosshair";
    case IDC_SIZEALL:
        return "move";
    case IDC_NO:
        return "not-allowed";
    case IDC_HAND:
        return "pointer";
    default:
        return "default";
    }
}

// Windows that take typed text and so the input method's composed text: edits that are not read-only.
bool IsEdit(HWND hwnd)
{
    CString className;
    GetClassName(hwnd, className);
    return className.CompareNoCase("Edit") == 0;
}

// What the input method may compose into: an edit that takes typed text (never a password or a
// read-only one), or another window that shows a caret for typed text.
bool TakesComposedText(HWND hwnd, HWND caretOwner)
{
    if (!IsEdit(hwnd))
        return hwnd == caretOwner;
    return !(GetWindowLongPtr(hwnd, GWL_STYLE) & (ES_READONLY | ES_PASSWORD));
}

bool IsPasswordEdit(HWND hwnd) { return IsEdit(hwnd) && (GetWindowLongPtr(hwnd, GWL_STYLE) & ES_PASSWORD); }

// A box of a fixed size, framed as one: a title with its menu and close button, no maximise or minimise button
// and no resize handles (a minimised modal box would leave the program's windows refusing every click with
// nothing on the screen to answer). Set before the box is mapped, when the window manager reads it. Window
// managers differ in how much of it they take: openbox 3.6 still draws a maximise button, which does nothing.
void OfferOnlyMoveAndClose(GtkWidget* box)
{
    gtk_widget_realize(box);
    GdkWindow* surface = gtk_widget_get_window(box);
    gdk_window_set_decorations(surface, GdkWMDecoration(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU));
    gdk_window_set_functions(surface, GdkWMFunction(GDK_FUNC_MOVE | GDK_FUNC_CLOSE));
}

struct MessageBoxButton {
    const char* label;
    int answer;
};

std::vector<MessageBoxButton> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return { { "确定", IDOK }, { "取消", IDCANCEL } };
    case MB_YESNO:
        return { { "是(_Y)", IDYES }, { "否(_N)", IDNO } };
    default:
        return { { "确定", IDOK } };
    }
}

GtkMessageType MessageTypeOf(UINT type)
{
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return GTK_MESSAGE_ERROR;
    case MB_ICONQUESTION:
        return GTK_MESSAGE_QUESTION;
    case MB_ICONWARNING:
        return GTK_MESSAGE_WARNING;
    case MB_ICONINFORMATION:
        return GTK_MESSAGE_INFO;
    default:
        return GTK_MESSAGE_OTHER;
    }
}

// The request another program sends to a window for it to be restored and brought to the front.
constexpr const char kRaiseRequest[] = "_STUDIO_RAISE_WINDOW";

GdkFilterReturn TakeRaiseRequest(GdkXEvent* native, GdkEvent*, gpointer data)
{
    const auto* event = static_cast<const XEvent*>(native);
    if (event->type != ClientMessage || event->xclient.message_type != gdk_x11_get_xatom_by_name(kRaiseRequest))
        return GDK_FILTER_CONTINUE;
    HWND hwnd = reinterpret_cast<HWND>(data);
    if (!IsWindow(hwnd))
        return GDK_FILTER_REMOVE;
    ShowWindow(hwnd, SW_RESTORE);
    SetForegroundWindow(hwnd);
    // Already the layer's foreground window, it is still raised on the desktop.
    if (GtkHost* host = GtkHost::Current()) {
        host->Sync();
        if (GtkWindow* window = host->WindowOf(hwnd))
            gtk_window_present(window);
    }
    return GDK_FILTER_REMOVE;
}

// Opens the toolkit's display. An X server can drop a connection that comes while it resets itself (a
// server without a desktop does so whenever its last program has gone, as when the trainer is started again
// at once after it was killed): a display that is named is asked again for a few seconds.
bool OpenDisplay()
{
    constexpr int kAttempts = 50;
    constexpr auto kPause = std::chrono::milliseconds(100);
    for (int attempt = 1;; ++attempt) {
        if (gtk_init_check(nullptr, nullptr))
            return true;
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display || attempt == kAttempts)
            return false;
        std::this_thread::sleep_for(kPause);
    }
}

// The signals that ask the program to end reach the loop through this pipe.
int g_terminationPipe[2] = { -1, -1 };
constexpr int kTerminationSignals[] = { SIGTERM, SIGHUP, SIGINT };

void OnTerminationSignal(int)
{
    // The program ends its own way; should that not be done in time, SIGALRM ends it.
    ::alarm(GtkHost::kTerminationBound);
    char byte = 1;
    ssize_t written = ::write(g_terminationPipe[1], &byte, 1);
    (void)written;
}

} // namespace

GtkHost::GtkHost()
{
    UseProgramFonts();
    // The toolkit opens its display once per process.
    static const bool x11Only = (gdk_set_allowed_backends("x11"), true);
    (void)x11Only;
    if (!OpenDisplay())
        throw std::runtime_error("no X display can be opened (is DISPLAY set?)");
    // One layer pixel is one display pixel, whatever scale the desktop asks for.
    gdk_x11_display_set_window_scale(gdk_display_get_default(), 1);
    ReadScreenSize();
    m_monitorsHandler = g_signal_connect_swapped(
        gdk_screen_get_default(), "monitors-changed", G_CALLBACK(+[](GtkHost* host) { host->ReadScreenSize(); }), this);
    m_damage = cairo_region_create();
    m_inputMethod = std::make_unique<InputMethod>();
    wnd::SetImeCaretListener([this](HWND edit, const RECT& caret) { CaretMoved(edit, caret); });
    t_current = this;
    wnd::InstallHost(this);
}

GtkHost::~GtkHost()
{
    if (m_terminationSource) {
        for (int signal : kTerminationSignals)
            std::signal(signal, SIG_DFL);
        g_source_remove(m_terminationSource);
    }
    wnd::InstallHost(nullptr);
    wnd::SetImeCaretListener(nullptr);
    m_inputMethod.reset();
    m_lingering.clear();
    m_windows.clear();
    for (Attachment& a : m_attachments)
        g_object_unref(a.widget);
    m_attachments.clear();
    g_signal_handler_disconnect(gdk_screen_get_default(), m_monitorsHandler);
    for (auto& [handle, cursor] : m_cursors)
        g_object_unref(cursor);
    cairo_region_destroy(m_damage);
    // Let the toolkit finish with the windows it was told to destroy.
    gdk_display_flush(gdk_display_get_default());
    while (g_main_context_iteration(nullptr, FALSE)) { }
    t_current = nullptr;
}

GtkHost* GtkHost::Current() { return t_current; }

void GtkHost::ReadScreenSize()
{
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (!monitor)
        monitor = gdk_display_get_monitor(display, 0);
    GdkRectangle geometry { 0, 0, 1024, 768 };
    if (monitor)
        gdk_monitor_get_geometry(monitor, &geometry);
    std::lock_guard lock(m_screenMutex);
    m_screen = SIZE { geometry.width, geometry.height };
    m_origin = POINT { geometry.x, geometry.y };
}

DWORD GtkHost::Now() const { return DWORD(g_get_monotonic_time() / 1000); }

SIZE GtkHost::ScreenSize() const
{
    std::lock_guard lock(m_screenMutex);
    return m_screen;
}

void GtkHost::WaitForWork(std::optional<DWORD> deadline)
{
    Sync();
    GSource* timeout = nullptr;
    if (deadline) {
        std::int32_t until = std::int32_t(*deadline - Now());
        if (until <= 0) {
            g_main_context_iteration(nullptr, FALSE);
            return;
        }
        timeout = g_timeout_source_new(guint(until));
        // Below the toolkit's drawing, so that a layer timer that keeps the thread busy does not hold back
        // what the windows show.
        g_source_set_priority(timeout, G_PRIORITY_DEFAULT_IDLE);
        g_source_set_callback(
            timeout, +[](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
        g_source_attach(timeout, nullptr);
    }
    g_main_context_iteration(nullptr, TRUE);
    if (timeout) {
        g_source_destroy(timeout);
        g_source_unref(timeout);
    }
}

void GtkHost::Wake() { g_main_context_wakeup(nullptr); }

void GtkHost::ScreenChanged(const RECT& rect)
{
    cairo_rectangle_int_t r { rect.left, rect.top, std::max<LONG>(RectWidth(rect), 0),
        std::max<LONG>(RectHeight(rect), 0) };
    cairo_region_union_rectangle(m_damage, &r);
}

void GtkHost::CursorChanged(HCURSOR cursor)
{
    auto found = m_cursors.find(cursor);
    if (found == m_cursors.end()) {
        GdkCursor* made = gdk_cursor_new_from_name(gdk_display_get_default(), CursorName(cursor));
        if (!made)
            made = gdk_cursor_new_for_display(gdk_display_get_default(), GDK_LEFT_PTR);
        found = m_cursors.emplace(cursor, made).first;
    }
    m_gdkCursor = found->second;
    for (auto& [handle, window] : m_windows)
        window->SetCursor(m_gdkCursor);
}

HostWindow* GtkHost::WindowFor(HWND topLevel) const
{
    auto it = m_windows.find(topLevel);
    return it == m_windows.end() ? nullptr : it->second.get();
}

HostWindow& GtkHost::EnsureWindow(HWND topLevel)
{
    std::unique_ptr<HostWindow>& slot = m_windows[topLevel];
    if (!slot)
        slot = std::make_unique<HostWindow>(*this, topLevel);
    return *slot;
}

GtkWindow* GtkHost::WindowOf(HWND topLevel) const
{
    HostWindow* window = WindowFor(topLevel);
    return window ? window->Window() : nullptr;
}

unsigned long GtkHost::X11WindowOf(HWND topLevel)
{
    if (!IsWindow(topLevel) || GetAncestorTopLevel(topLevel) != topLevel)
        return 0;
    HostWindow& window = EnsureWindow(topLevel);
    gtk_widget_realize(GTK_WIDGET(window.Window()));
    GdkWindow* surface = window.Surface();
    if (!surface)
        return 0;
    if (!g_object_get_data(G_OBJECT(surface), kRaiseRequest)) {
        gdk_window_add_filter(surface, TakeRaiseRequest, topLevel);
        g_object_set_data(G_OBJECT(surface), kRaiseRequest, GINT_TO_POINTER(1));
    }
    return GDK_WINDOW_XID(surface);
}

bool GtkHost::RaiseX11Window(unsigned long window, const char* titlePart)
{
    GdkDisplay* display = gdk_display_get_default();
    if (!window || !display || !GDK_IS_X11_DISPLAY(display))
        return false;
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    // The window may be gone (and its id taken by another program's window): only a window whose title
    // names us is asked.
    gdk_x11_display_error_trap_push(display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int read = XGetWindowProperty(x, window, gdk_x11_get_xatom_by_name_for_display(display, "_NET_WM_NAME"), 0, 1024,
        False, gdk_x11_get_xatom_by_name_for_display(display, "UTF8_STRING"), &type, &format, &count, &after, &data);
    std::string title = read == Success && data && format == 8 ? std::string(reinterpret_cast<char*>(data), count) : "";
    if (data)
        XFree(data);
    bool named = !title.empty() && titlePart && title.find(titlePart) != std::string::npos;
    if (named) {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = gdk_x11_get_xatom_by_name_for_display(display, kRaiseRequest);
        event.xclient.format = 32;
        XSendEvent(x, window, False, NoEventMask, &event);
        XFlush(x);
    }
    return gdk_x11_display_error_trap_pop(display) == 0 && named;
}

void GtkHost::UseProgramIcon(const std::string& file, const char* themeName)
{
    GdkPixbuf* icon = file.empty() ? nullptr : gdk_pixbuf_new_from_file(file.c_str(), nullptr);
    if (!icon) {
        gtk_window_set_default_icon_name(themeName);
        return;
    }
    gtk_window_set_default_icon(icon);
    g_object_unref(icon);
}

void GtkHost::OnTerminationRequest(std::function<void()> request)
{
    m_terminationRequest = std::move(request);
    if (m_terminationSource)
        return;
    if (g_terminationPipe[0] < 0 && ::pipe2(g_terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_terminationSource = g_unix_fd_add(
        g_terminationPipe[0], G_IO_IN,
        +[](int fd, GIOCondition, gpointer self) -> gboolean {
            char bytes[16];
            while (::read(fd, bytes, sizeof bytes) > 0) { }
            auto* host = static_cast<GtkHost*>(self);
            if (host->m_terminationRequest)
                host->m_terminationRequest();
            return G_SOURCE_CONTINUE;
        },
        this);
    struct sigaction action { };
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kTerminationSignals)
        ::sigaction(signal, &action, nullptr);
}

HBITMAP GtkHost::CaptureDisplay(const RECT& screenRect) const
{
    HBITMAP picture = Bitmap::Create(RectWidth(screenRect), RectHeight(screenRect));
    if (!picture)
        return nullptr;
    gdk_display_sync(gdk_display_get_default());
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), screenRect.left + m_origin.x,
        screenRect.top + m_origin.y, RectWidth(screenRect), RectHeight(screenRect));
    if (!pixels)
        return nullptr;
    cairo_t* cr = cairo_create(picture->Surface());
    gdk_cairo_set_source_pixbuf(cr, pixels, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(picture->Surface());
    g_object_unref(pixels);
    return picture;
}

bool GtkHost::ComingIntoViewOver(const RECT& place) const
{
    for (const auto& [handle, window] : m_windows) {
        RECT coming {};
        RECT overlap {};
        if (window->ComingIntoView(coming) && IntersectRect(overlap, coming, place))
            return true;
    }
    return false;
}

void GtkHost::EndLingering(std::vector<RECT>& gone)
{
    if (m_lingering.empty())
        return;
    bool bound = g_get_monotonic_time() - m_lingeringSince > kLingerBound;
    for (auto it = m_lingering.begin(); it != m_lingering.end();) {
        if (!bound && ComingIntoViewOver((*it)->Place())) {
            ++it;
            continue;
        }
        gone.push_back((*it)->Place());
        it = m_lingering.erase(it);
    }
}

void GtkHost::Sync()
{
    if (!wnd::CurrentHost())
        return;
    // Windows the layer destroyed, or made children of another window.
    std::vector<RECT> gone;
    EndLingering(gone);
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (IsWindow(it->first) && GetAncestorTopLevel(it->first) == it->first) {
            ++it;
            continue;
        }
        for (Attachment& a : m_attachments)
            if (a.shownIn == it->second.get())
                a.shownIn = nullptr;
        bool wasShown = it->second->Shown();
        RECT place = it->second->Place();
        if (wasShown && IsWindow(it->first) == FALSE && ComingIntoViewOver(place)) {
            if (m_lingering.empty()) {
                m_lingeringSince = g_get_monotonic_time();
                // The loop wakes by then, whatever else happens.
                g_timeout_add(
                    guint(kLingerBound / 1000), +[](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr);
            }
            m_lingering.push_back(std::move(it->second));
            it = m_windows.erase(it);
            continue;
        }
        it = m_windows.erase(it);
        if (wasShown)
            gone.push_back(place);
    }
    PlaceAttachments();
    // The windows the layer hid go first, then the others: a window that took another's place (the next
    // step's hint over the last one's) must never stand on the display beside the one it replaced, and the
    // one shown newly is often above it in the layer's order.
    std::vector<HWND> order;
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        order.push_back(h);
    for (HWND h : order) {
        HostWindow* going = WindowFor(h);
        if (!going || !going->Shown() || IsWindowVisible(h))
            continue;
        going->Follow(m_origin);
        gone.push_back(going->Place());
    }
    // What they covered shows at once what the layer draws there, not what they showed.
    for (const RECT& place : gone)
        for (auto& [handle, window] : m_windows)
            if (IsWindowVisible(handle))
                window->Uncover(place);
    std::vector<HWND> shown;
    for (HWND h : order) {
        if (IsWindowVisible(h) && !IsIconic(h))
            EnsureWindow(h);
        if (HostWindow* window = WindowFor(h)) {
            window->Follow(m_origin);
            if (window->Shown())
                shown.push_back(h);
        }
    }
    bool presented = FollowFocus();
    Restack(shown, presented);
    if (!cairo_region_is_empty(m_damage)) {
        cairo_rectangle_int_t extents;
        for (int i = 0; i < cairo_region_num_rectangles(m_damage); ++i) {
            cairo_region_get_rectangle(m_damage, i, &extents);
            RECT part { extents.x, extents.y, extents.x + extents.width, extents.y + extents.height };
            for (auto& [handle, window] : m_windows)
                window->Damage(part);
        }
        cairo_region_destroy(m_damage);
        m_damage = cairo_region_create();
    }
}

void GtkHost::PlaceAttachments()
{
    for (auto it = m_attachments.begin(); it != m_attachments.end();) {
        if (!IsWindow(it->anchor)) {
            // The anchor is gone: so is the place of its widget.
            if (it->shownIn)
                it->shownIn->RemoveNative(it->widget);
            g_object_unref(it->widget);
            it = m_attachments.erase(it);
            continue;
        }
        HostWindow& window = EnsureWindow(GetAncestorTopLevel(it->anchor));
        if (it->shownIn != &window) {
            if (it->shownIn)
                it->shownIn->RemoveNative(it->widget);
            window.AddNative(it->anchor, it->widget);
            it->shownIn = &window;
        }
        ++it;
    }
}

void GtkHost::Restack(const std::vector<HWND>& shown, bool force)
{
    if (shown == m_stacking && !force)
        return;
    m_stacking = shown;
    // shown runs from the top down: put each window right under the one before it.
    for (size_t i = 1; i < shown.size(); ++i) {
        GdkWindow* above = WindowFor(shown[i - 1])->Surface();
        GdkWindow* below = WindowFor(shown[i])->Surface();
        if (above && below)
            gdk_window_restack(below, above, FALSE);
    }
}

bool GtkHost::FollowFocus()
{
    HWND focus = GetFocus();
    HostWindow* focusWindow = focus ? WindowFor(GetAncestorTopLevel(focus)) : nullptr;
    if (focus != m_focus) {
        m_focus = focus;
        if (focusWindow)
            focusWindow->FocusMovedTo(focus);
    }
    // The method has the focus only while the window has the desktop's keyboard: it lets go of a
    // composition (and its candidate window) when the keyboard goes elsewhere, and takes the caret again
    // when it comes back.
    bool composes = focusWindow && focusWindow->Shown() && focusWindow->Active() && !focusWindow->NativeHasFocus()
        && TakesComposedText(focus, m_caretEdit);
    m_inputMethod->Follow(composes ? focus : nullptr, composes ? focusWindow->Surface() : nullptr);
    m_inputMethod->SetPassword(IsPasswordEdit(focus));
    if (composes) {
        RECT caret = m_caret;
        if (focus != m_caretEdit) {
            RECT client {};
            GetClientRect(focus, &client);
            caret = RECT { 0, 0, 1, RectHeight(client) };
        }
        RECT top {};
        GetWindowRect(GetAncestorTopLevel(focus), &top);
        MapWindowPoints(focus, nullptr, &caret);
        OffsetRect(caret, -top.left, -top.top);
        m_inputMethod->SetCaret(caret);
    }

    bool presented = false;
    HWND active = GetActiveWindow();
    if (active != m_presented) {
        HostWindow* window = WindowFor(active);
        // An iconic window activated (a new step gives its step the keyboard) stays iconic, as on Windows:
        // presented, the desktop would give it back. It is presented when the learner restores it.
        if (window && window->Shown() && !IsIconic(active)) {
            window->Present();
            m_presented = active;
            presented = true;
        } else if (!active) {
            m_presented = nullptr;
        }
    }

    bool hasFocus = std::any_of(m_windows.begin(), m_windows.end(), [](const auto& w) { return w.second->Active(); });
    if (m_hadFocus && !hasFocus)
        ReleaseKeys();
    m_hadFocus = hasFocus;
    return presented;
}

void GtkHost::ReleaseKeys()
{
    // The keyboard went to another program: keys held now are released there, unseen. The layer hears
    // them released, so that no key stays down in its table.
    if (GetAsyncKeyState(VK_MENU) < 0)
        m_altTakenAt = g_get_monotonic_time();
    for (int vk = 1; vk < 255; ++vk) {
        if (vk == VK_LBUTTON || vk == VK_RBUTTON || vk == VK_MBUTTON)
            continue;
        if (GetAsyncKeyState(vk) < 0)
            keybd_event(BYTE(vk), 0, KEYEVENTF_KEYUP, 0);
    }
}

void GtkHost::PointerAt(double rootX, double rootY)
{
    SetCursorPos(int(std::floor(rootX)) - m_origin.x, int(std::floor(rootY)) - m_origin.y);
}

int GtkHost::OnNativeMouse(GtkWidget*, void* gdkEvent, void* self)
{
    // The layer learns where the pointer is and whether the left button is held, so that a page that
    // starts moving its window (window.external.onmousedown) moves it until the button is let go.
    auto* host = static_cast<GtkHost*>(self);
    auto* event = static_cast<GdkEvent*>(gdkEvent);
    double rootX = 0, rootY = 0;
    gdk_event_get_root_coords(event, &rootX, &rootY);
    wnd::RawInput in;
    in.overNative = true;
    in.pt = POINT { int(std::floor(rootX)) - host->m_origin.x, int(std::floor(rootY)) - host->m_origin.y };
    if (event->type == GDK_BUTTON_PRESS || event->type == GDK_BUTTON_RELEASE) {
        if (event->button.button != GDK_BUTTON_PRIMARY)
            return FALSE;
        in.kind = event->type == GDK_BUTTON_PRESS ? wnd::RawInput::Kind::Down : wnd::RawInput::Kind::Up;
    } else if (event->type != GDK_MOTION_NOTIFY) {
        return FALSE;
    }
    wnd::QueueInput(in);
    return FALSE;
}

void GtkHost::KeyEvent(void* gdkEventKey)
{
    auto* event = static_cast<GdkEventKey*>(gdkEventKey);
    m_altTakenAt = 0; // the keyboard is back: Alt is as the keys say
    FollowFocus();
    if (m_inputMethod->Take(event))
        return;
    UINT vk = VirtualKeyOf(event);
    if (!vk)
        return;
    DWORD flags
        = (event->type == GDK_KEY_RELEASE ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(event) ? KEYEVENTF_EXTENDEDKEY : 0);
    keybd_event(BYTE(vk), ScanCodeOf(event), flags, 0);
}

bool GtkHost::KeepsWindowsOnTheScreen() const
{
    // A window manager is the one client that redirects the root window's children (their maps, moves and
    // sizes) to itself.
    GdkDisplay* display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display))
        return false;
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    XWindowAttributes root {};
    return XGetWindowAttributes(x, DefaultRootWindow(x), &root) && (root.all_event_masks & SubstructureRedirectMask);
}

bool GtkHost::Iconifies() const
{
    GdkScreen* screen = gdk_screen_get_default();
    return screen && GDK_IS_X11_SCREEN(screen)
        && gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_STATE_HIDDEN"));
}

void GtkHost::CloseRequested(HWND topLevel)
{
    // A desktop that keeps Alt+F4 for itself asks to close the window instead. It takes the keyboard as F4
    // goes down, so that the window loses it and the layer hears Alt let go (ReleaseKeys) before the request
    // comes. The layer gets the key it did not see, with Alt held as it was, and its filters decide, as they
    // do when the key comes through.
    bool altHeld = GetAsyncKeyState(VK_MENU) < 0;
    bool altTaken = m_altTakenAt != 0 && g_get_monotonic_time() - m_altTakenAt < kAltTakenSpan;
    m_altTakenAt = 0;
    if (altHeld || altTaken) {
        constexpr BYTE kAltScan = 0x38;
        constexpr BYTE kF4Scan = 0x3E;
        if (!altHeld)
            keybd_event(BYTE(VK_MENU), kAltScan, 0, 0);
        keybd_event(BYTE(VK_F4), kF4Scan, 0, 0);
        keybd_event(BYTE(VK_F4), kF4Scan, KEYEVENTF_KEYUP, 0);
        if (!altHeld)
            keybd_event(BYTE(VK_MENU), kAltScan, KEYEVENTF_KEYUP, 0);
        return;
    }
    // Any other request is the window menu's Close: while a modal box of the window is up (the window is
    // disabled), the box's, which it takes as its Cancel.
    HWND target = topLevel;
    if (!IsWindowEnabled(topLevel))
        if (HWND active = GetActiveWindow(); active && active != topLevel && GetAncestorTopLevel(active) == active)
            target = active;
    PostMessage(target, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void GtkHost::CaretMoved(HWND edit, const RECT& caret)
{
    m_caretEdit = edit;
    m_caret = caret;
    if (edit == m_inputMethod->Edit())
        FollowFocus();
}

void GtkHost::AttachNativeWidget(HWND anchor, GtkWidget* widget)
{
    if (!widget || !IsWindow(anchor))
        return;
    DetachNativeWidget(widget);
    m_attachments.push_back(Attachment { anchor, GTK_WIDGET(g_object_ref_sink(widget)), nullptr });
    for (const char* signal : { "button-press-event", "button-release-event", "motion-notify-event" })
        g_signal_connect(widget, signal, G_CALLBACK(OnNativeMouse), this);
    Sync();
}

void GtkHost::DetachNativeWidget(GtkWidget* widget)
{
    auto it = std::find_if(
        m_attachments.begin(), m_attachments.end(), [&](const Attachment& a) { return a.widget == widget; });
    if (it == m_attachments.end())
        return;
    if (it->shownIn)
        it->shownIn->RemoveNative(widget);
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(&OnNativeMouse), this);
    g_object_unref(widget);
    m_attachments.erase(it);
}

int GtkHost::RunMessageBox(const wnd::MessageBoxRequest& request)
{
    HostWindow* owner = request.owner ? WindowFor(GetAncestorTopLevel(request.owner)) : nullptr;
    GtkWidget* dialog = gtk_message_dialog_new(owner && owner->Shown() ? owner->Window() : nullptr,
        GTK_DIALOG_DESTROY_WITH_PARENT, MessageTypeOf(request.type), GTK_BUTTONS_NONE, "%s", request.text.GetString());
    gtk_window_set_title(GTK_WINDOW(dialog), request.caption.GetString());
    std::vector<MessageBoxButton> buttons = ButtonsOf(request.type);
    for (const MessageBoxButton& b : buttons)
        gtk_dialog_add_button(GTK_DIALOG(dialog), b.label, b.answer);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), buttons.front().answer);
    struct Outcome {
        UINT type { 0 };
        int answer { 0 };
    } outcome { request.type, 0 };
    g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog*, int response, Outcome* out) {
        if (response > 0) {
            out->answer = response;
            return;
        }
        // Closed without a button: a box with Yes and No cannot be closed that way.
        if ((out->type & MB_TYPEMASK) == MB_OKCANCEL)
            out->answer = IDCANCEL;
        else if ((out->type & MB_TYPEMASK) != MB_YESNO)
            out->answer = IDOK;
    }),
        &outcome);
    // Esc, the desktop's close button and Alt+F4 all come as a close request, which a dialog answers by
    // destroying itself: keep it, so that the box is taken down once, here, and a box that cannot be
    // closed that way stays.
    // The reference keeps the object until then even when its owner's window takes the box down with it.
    g_signal_connect(dialog, "delete-event", G_CALLBACK(gtk_true), nullptr);
    // Modal: no click or key reaches another window of the program (a page's button behind the box) while
    // it is up. Without a window manager nothing gives a new window the keyboard, so the box takes it
    // itself once it is on the screen, and Enter and Esc are its own.
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    g_signal_connect(dialog, "map-event", G_CALLBACK(+[](GtkWidget* box, GdkEvent*, gpointer) -> gboolean {
        gtk_window_present_with_time(GTK_WINDOW(box), GDK_CURRENT_TIME);
        return FALSE;
    }),
        nullptr);
    g_object_ref(dialog);
    gtk_window_set_position(GTK_WINDOW(dialog), owner ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    OfferOnlyMoveAndClose(dialog);
    gtk_widget_show_all(dialog);
    wnd::RunModalLoop([&] { return outcome.answer != 0 || !gtk_widget_get_visible(dialog); }, false);
    gtk_widget_destroy(dialog);
    g_object_unref(dialog);
    return outcome.answer ? outcome.answer : IDCANCEL;
}
