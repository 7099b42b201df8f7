// The window system itself: its installation on a host, the handles, and the window tree (creation,
// destruction, placement, visibility, z-order and the data of a window). Classes are in window_classes.cpp,
// where windows are and what is under a point in window_queries.cpp, activation, focus and capture in
// focus_capture.cpp.

#include "platform/wnd/window_system.h"

#include "platform/gfx/sys_colors.h"

#include <cairo.h>
#include <utility>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace wnd {

namespace {

    // Holds the single System object and manages the tree of windows in it. InstallHost creates or
    // tears down the System; CreateWindowEx enters a window under its handle, links it into its
    // parent's children and sends the creation messages, and DestroyWindow undoes this. Handlers
    // may destroy windows, so a Window pointer can be stale after a message, and Find on the
    // handle tells whether the window survived. Destroyed windows wait in a graveyard until no
    // window procedure is running. Children lists run from the top of the z-order to the bottom,
    // with topmost windows at the front of the desktop's list.
    std::mutex g_installMutex;
    std::shared_ptr<System> g_system;
    // g_system's object, for the calls that only look at it: nearly every call of the window system asks.
    std::atomic<System*> g_current { nullptr };

    // With g_installMutex held.
    void SetSystem(std::shared_ptr<System> system)
    {
        // g_current is a bare pointer that owns nothing, so it has to follow each change of
        // g_system.
        g_system = std::move(system);
        g_current = g_system.get();
    }
    // The hook is kept per thread and used once: the next CreateWindowEx on this thread that gets
    // as far as linking its window takes it and clears it.
    thread_local CreationHook t_creationHook = nullptr;
    thread_local void* t_creationContext = nullptr;

    constexpr int kCaptionHeight = 26;

    bool IsChildStyle(DWORD style) { return (style & WS_CHILD) != 0; }

    // Needs a parent, so it must not be called on the desktop. A window that is not in the list
    // does no harm.
    void Unlink(Window& w)
    {
        auto& list = w.parent->children;
        list.erase(std::remove(list.begin(), list.end(), &w), list.end());
    }

    // Gives the index at which a normal window lands above the other normal ones, or the list's
    // size if all are topmost. It counts from the front, so it relies on topmost windows standing
    // together there.
    size_t FirstNonTopmost(const std::vector<Window*>& list)
    {
        size_t i = 0;
        while (i < list.size() && (list[i]->exStyle & WS_EX_TOPMOST))
            ++i;
        return i;
    }

    // Owned windows stay above their owner, in the order they had.
    void RaiseOwned(Window& owner)
    {
        auto& list = owner.parent->children;
        std::vector<Window*> owned;
        // Only owned windows with the same topmost state as the owner are moved; the others belong
        // to a different part of the list.
        for (Window* w : list)
            if (w->owner == &owner && !(w->exStyle & WS_EX_TOPMOST) == !(owner.exStyle & WS_EX_TOPMOST))
                owned.push_back(w);
        for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
            Unlink(**it);
            // Searched again for each window, because Unlink and insert shift the elements and
            // invalidate iterators.
            auto at = std::find(list.begin(), list.end(), &owner);
            list.insert(at, *it);
        }
        // An owned window may own others, which must in turn end up above it.
        for (Window* w : owned)
            RaiseOwned(*w);
    }

} // namespace

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const
{
    // Makes "Button" and "BUTTON" the same key, since neither sorts before the other. The cast to
    // unsigned char is needed because tolower is undefined for negative char values other than
    // EOF.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

Window::Window() = default;

Window::~Window()
{
    // Cairo objects are plain pointers with no destructor of their own, so the window gives back
    // its references here.
    if (surface)
        cairo_surface_destroy(surface);
    if (patch)
        cairo_surface_destroy(patch);
    if (update)
        cairo_region_destroy(update);
}

// The thread that constructs the System becomes its UI thread.
System::System(Host* h)
    : host(h)
    , uiThread(std::this_thread::get_id())
{
    // The desktop is a member of the System and not an entry in the windows map, so Find compares
    // its handle separately. It also has no parent, which is how the loops that climb the tree
    // know where to stop.
    desktop.handle = reinterpret_cast<HWND>(nextHandle);
    nextHandle += 2;
    desktop.style = WS_VISIBLE;
    SIZE screen = h->ScreenSize();
    desktop.rect = RECT { 0, 0, screen.cx, screen.cy };
    currentCursor = LoadCursor(nullptr, IDC_ARROW);
}

System::~System()
{
    for (cairo_surface_t* spare : spareSurfaces)
        cairo_surface_destroy(spare);
}

// A default id means that no window system is installed.
std::atomic<std::thread::id> g_uiThreadId {};

// Prints which of the two rules was broken and aborts, so it does not return to the caller.
void FailUiThreadCheck(const char* function)
{
    const bool installed = g_uiThreadId.load() != std::thread::id {};
    std::fprintf(stderr, "studio: %s called %s\n", function,
        installed ? "off the thread that owns the windows" : "without a window system");
    std::abort();
}

void RegisterDialogClass();
void RegisterControlClasses();

// Replaces the current System. A null host only tears the old one down.
void InstallHost(Host* host)
{
    std::shared_ptr<System> old;
    {
        std::lock_guard lock(g_installMutex);
        // The local reference keeps the old System alive after it is taken out of the globals.
        old = g_system;
        SetSystem(nullptr);
    }
    if (old) {
        // Destroy what is left, top-level windows first, then let waiting threads go.
        while (!old->desktop.children.empty()) {
            HWND top = old->desktop.children.front()->handle;
            {
                // DestroyWindow works on the current System, so the old one is put back for that
                // one call. The mutex is released before the call because Shared locks it too, and
                // a std::mutex locked twice by one thread can deadlock.
                std::lock_guard lock(g_installMutex);
                SetSystem(old);
            }
            DestroyWindow(top);
            std::lock_guard lock(g_installMutex);
            SetSystem(nullptr);
        }
        std::lock_guard lock(old->queueMutex);
        // Set under the same lock as the tasks, so whoever holds queueMutex sees the closed flag
        // and the emptied queue together. Tasks still waiting are marked done without being run,
        // and the notification wakes the threads that wait for them.
        old->closed = true;
        for (auto& task : old->tasks)
            task->done = true;
        old->tasks.clear();
        old->taskDone.notify_all();
    }
    if (!host) {
        g_uiThreadId = std::thread::id {};
        return;
    }
    // Built before the lock is taken, so the host's ScreenSize is not called with the mutex held.
    auto system = std::make_shared<System>(host);
    {
        std::lock_guard lock(g_installMutex);
        // Must come before the classes are registered, since RegisterClass returns FALSE without a
        // current System.
        SetSystem(system);
    }
    g_uiThreadId = system->uiThread;
    RegisterDialogClass();
    RegisterControlClasses();
}

Host* CurrentHost()
{
    System* s = SysIfAny();
    return s ? s->host : nullptr;
}

bool IsUiThread()
{
    std::shared_ptr<System> s = Shared();
    return s && s->uiThread == std::this_thread::get_id();
}

// Dereferences without a check, so it is for code that runs only while a System is installed.
// Other callers use SysIfAny and test for null.
System& Sys() { return *SysIfAny(); }

System* SysIfAny() { return g_current; }

// Returns an owning reference, so the object stays alive for the caller even if InstallHost
// replaces it meanwhile.
std::shared_ptr<System> Shared()
{
    std::lock_guard lock(g_installMutex);
    return g_system;
}

void SetCreationHook(CreationHook hook, void* context)
{
    t_creationHook = hook;
    t_creationContext = context;
}

// The result is borrowed, and the lock covers the lookup only. A window in the graveyard is no
// longer in the map, so its handle gives null although its memory still exists.
Window* Find(HWND hwnd)
{
    System* s = SysIfAny();
    if (!s || !hwnd)
        return nullptr;
    if (hwnd == s->desktop.handle)
        return &s->desktop;
    std::lock_guard lock(s->registryMutex);
    auto it = s->windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    return it == s->windows.end() ? nullptr : it->second.get();
}

bool IsTopLevel(const Window& w) { return w.parent == &Sys().desktop; }

// Climbs until the parent is the desktop. Null and the desktop itself both give null.
Window* TopLevelOf(Window* w)
{
    while (w && w->parent && !IsTopLevel(*w))
        w = w->parent;
    return w && w->parent ? w : nullptr;
}

// A minimized ancestor hides the window here, unlike in IsWindowVisible. The loop ends before it
// tests the desktop.
bool IsVisibleOnScreen(const Window& w)
{
    for (const Window* p = &w; p && p->parent; p = p->parent)
        if (!(p->style & WS_VISIBLE) || (p->style & WS_MINIMIZE))
            return false;
    return true;
}

// Only one frame style counts, the widest first; a client edge adds 2 to it. WS_THICKFRAME with
// WS_CAPTION and WS_EX_CLIENTEDGE gives 4 + 2 = 6 on each side and 6 + 26 = 32 at the top.
RECT FrameInsets(DWORD style, DWORD exStyle)
{
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = 4;
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = 3;
    else if (style & WS_BORDER)
        frame = 1;
    if (exStyle & WS_EX_CLIENTEDGE)
        frame += 2;
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; testing for
    // non-zero would give a caption to any bordered window.
    int caption = (style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0;
    return RECT { frame, frame + caption, frame, frame };
}

RECT ClientRectInWindow(const Window& w)
{
    RECT insets = FrameInsets(w.style, w.exStyle);
    LONG width = RectWidth(w.rect);
    LONG height = RectHeight(w.rect);
    // The limits keep a small window from getting a negative client size: with a width of 10 and
    // insets of 6, left is 6 and right is max(4, 6) = 6, so the width is 0.
    return RECT { std::min<LONG>(insets.left, width), std::min<LONG>(insets.top, height),
        std::max<LONG>(width - insets.right, insets.left), std::max<LONG>(height - insets.bottom, insets.top) };
}

// Calls ClientOriginOnScreen for the parent, which calls back here, so the two climb the tree in
// turn until the desktop. A child at (10, 10) in a window at (100, 100) with insets 4 and 30
// starts at (114, 140).
POINT WindowOriginOnScreen(const Window& w)
{
    if (!w.parent)
        return POINT { w.rect.left, w.rect.top };
    POINT origin = ClientOriginOnScreen(*w.parent);
    return POINT { origin.x + w.rect.left, origin.y + w.rect.top };
}

POINT ClientOriginOnScreen(const Window& w)
{
    if (!w.parent)
        return POINT {};
    POINT origin = WindowOriginOnScreen(w);
    RECT client = ClientRectInWindow(w);
    return POINT { origin.x + client.left, origin.y + client.top };
}

RECT ScreenRect(const Window& w)
{
    POINT origin = WindowOriginOnScreen(w);
    return RECT { origin.x, origin.y, origin.x + RectWidth(w.rect), origin.y + RectHeight(w.rect) };
}

void PlaceInZOrder(Window& w, HWND after)
{
    auto& list = w.parent->children;
    bool top = IsTopLevel(w);
    // Taken out first, so that the positions computed below count the list without w.
    Unlink(w);
    if (after == HWND_TOPMOST && top) {
        w.exStyle |= WS_EX_TOPMOST;
        list.insert(list.begin(), &w);
    } else if (after == HWND_NOTOPMOST && top) {
        // Clearing the bit and moving below the topmost group belong together, as FirstNonTopmost
        // trusts the bits to match the order.
        w.exStyle &= ~WS_EX_TOPMOST;
        list.insert(list.begin() + std::ptrdiff_t(FirstNonTopmost(list)), &w);
    } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        // A normal top-level window stops below the topmost ones: in a list of two topmost and one
        // normal window it goes to index 2. Children and topmost windows go to index 0.
        size_t at = top && !(w.exStyle & WS_EX_TOPMOST) ? FirstNonTopmost(list) : 0;
        list.insert(list.begin() + std::ptrdiff_t(at), &w);
    } else if (after == HWND_BOTTOM) {
        // A window at the bottom lies under normal ones, so it cannot remain topmost.
        if (top)
            w.exStyle &= ~WS_EX_TOPMOST;
        list.push_back(&w);
    } else {
        Window* sibling = Find(after);
        auto it = std::find(list.begin(), list.end(), sibling);
        // Goes directly below the sibling. A handle that is unknown or belongs to another list
        // puts w at the front.
        list.insert(it == list.end() ? list.begin() : it + 1, &w);
    }
    if (top)
        RaiseOwned(w);
}

LRESULT CallProc(Window& w, UINT message, WPARAM wParam, LPARAM lParam)
{
    System& s = Sys();
    HWND hwnd = w.handle;
    WNDPROC proc = w.proc;
    // While the depth is above zero the graveyard is kept, so a Window destroyed inside its own
    // procedure remains valid memory until the outermost call returns.
    ++s.callDepth;
    // proc and hwnd were copied beforehand, so a procedure that replaces itself during the call
    // takes effect from the next message on.
    LRESULT result = proc ? proc(hwnd, message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
    --s.callDepth;
    FreeDestroyedWindows();
    return result;
}

void FreeDestroyedWindows()
{
    System& s = Sys();
    if (s.callDepth == 0)
        s.graveyard.clear();
}

} // namespace wnd

using namespace wnd;

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
    int height, HWND parent, UINT_PTR id, void* param)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s || !className)
        return nullptr;
    auto cls = s->classes.find(className);
    Window* parentWindow = Find(parent);
    // A child needs a real parent; the desktop does not count as one.
    if (cls == s->classes.end() || (IsChildStyle(style) && (!parentWindow || parentWindow == &s->desktop)))
        return nullptr;
    auto owned = std::make_unique<Window>();
    Window& w = *owned;
    w.handle = reinterpret_cast<HWND>(s->nextHandle);
    s->nextHandle += 2;
    w.windowClass = cls->second;
    w.proc = cls->second->proc;
    w.creationOrder = s->nextCreationOrder++;
    // The window starts hidden whatever the caller asked for, and ShowWindow at the end makes it
    // visible with the usual messages. The CREATESTRUCT still carries the requested style.
    w.style = style & ~WS_VISIBLE;
    w.exStyle = exStyle;
    w.rect = RECT { x, y, x + std::max(width, 0), y + std::max(height, 0) };
    w.id = IsChildStyle(style) ? id : 0;
    if (IsChildStyle(style)) {
        w.parent = parentWindow;
    } else {
        w.parent = &s->desktop;
        // An owner is always a top-level window, so a child passed as parent is replaced by the
        // top-level window that contains it.
        w.owner = parentWindow && parentWindow != &s->desktop ? TopLevelOf(parentWindow) : nullptr;
    }
    HWND hwnd = w.handle;
    {
        // Registered before the hooks and messages below, so handlers can already use the handle.
        // Moving the unique_ptr does not move the Window, and w stays valid.
        std::lock_guard lock(s->registryMutex);
        s->windows.emplace(reinterpret_cast<std::uintptr_t>(hwnd), std::move(owned));
    }
    w.parent->children.insert(w.parent->children.begin(), &w);
    PlaceInZOrder(w, (exStyle & WS_EX_TOPMOST) ? HWND_TOPMOST : HWND_TOP);
    // The hook is cleared before it is called, so windows created inside it do not trigger it
    // again.
    if (CreationHook hook = std::exchange(t_creationHook, nullptr))
        hook(hwnd, std::exchange(t_creationContext, nullptr));
    CREATESTRUCT create { param, id, parent, height, width, y, x, style, windowName, className, exStyle };
    CBT_CREATEWND announced { &create, HWND_TOP };
    // Creation stops at the first refusal: a non-zero hook result, zero from WM_NCCREATE or -1
    // from WM_CREATE. The later messages are then not sent.
    if (CallHooks(WH_CBT, HCBT_CREATEWND, WPARAM(hwnd), LPARAM(&announced))
        || !SendMessage(hwnd, WM_NCCREATE, 0, LPARAM(&create))
        || SendMessage(hwnd, WM_CREATE, 0, LPARAM(&create)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    // A handler may report success and still have destroyed the window.
    if (!Find(hwnd))
        return nullptr;
    RECT client = ClientRectInWindow(w);
    SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(WORD(RectWidth(client)), WORD(RectHeight(client))));
    SendMessage(hwnd, WM_MOVE, 0, MAKEPOINTLPARAM(w.rect.left + client.left, w.rect.top + client.top));
    if ((style & WS_VISIBLE) && Find(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    return Find(hwnd) ? hwnd : nullptr;
}

namespace {

// Clears the handle from the shared state directly, without sending messages, so that input and
// timers no longer refer to a window that is going away.
void ForgetWindow(Window& w)
{
    System& s = Sys();
    HWND hwnd = w.handle;
    if (s.focus == hwnd)
        s.focus = nullptr;
    if (s.capture == hwnd)
        s.capture = nullptr;
    if (s.active == hwnd)
        s.active = nullptr;
    if (s.moving == hwnd)
        s.moving = nullptr;
    if (s.tracking.hwnd == hwnd)
        s.tracking = Tracking {};
    std::erase_if(s.timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

// WM_DESTROY goes to a window before its children, WM_NCDESTROY after them.
void DestroyTree(Window& w)
{
    HWND hwnd = w.handle;
    // Set before the first message, so that a DestroyWindow call from a handler returns FALSE and
    // does not start a second teardown.
    w.destroying = true;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    // Both the parent and the child are looked up anew in each round, since the child's handlers
    // can change the list. Children already being destroyed further up the stack are passed over.
    while (Window* self = Find(hwnd)) {
        auto child
            = std::find_if(self->children.begin(), self->children.end(), [](Window* c) { return !c->destroying; });
        if (child == self->children.end())
            break;
        DestroyTree(**child);
    }
    Window* self = Find(hwnd);
    if (!self)
        return;
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    System& s = Sys();
    ForgetWindow(*self);
    Unlink(*self);
    std::lock_guard lock(s.registryMutex);
    auto it = s.windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    // Ownership goes to the graveyard because callers up the stack may still hold a pointer to
    // this Window. Its handle stops working at once, when the map entry is erased.
    s.graveyard.push_back(std::move(it->second));
    s.windows.erase(it);
}

} // namespace

BOOL DestroyWindow(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || w->destroying || w == &Sys().desktop)
        return FALSE;
    // A non-zero hook result refuses the destruction before anything has changed.
    if (CallHooks(WH_CBT, HCBT_DESTROYWND, WPARAM(hwnd), 0))
        return FALSE;
    System& s = Sys();
    // Owned windows go first.
    for (bool found = true; found;) {
        found = false;
        for (Window* other : s.desktop.children)
            if (other->owner == w && !other->destroying) {
                // The nested call alters the list being walked, so the scan stops here and starts
                // over.
                DestroyWindow(other->handle);
                found = true;
                break;
            }
        // Handlers of the owned window may have destroyed this one as well, and then the work is
        // done.
        if (!Find(hwnd))
            return TRUE;
    }
    // Hiding first lets focus and activation move on while the window is still in the tree.
    if (w->style & WS_VISIBLE)
        ShowWindow(hwnd, SW_HIDE);
    if (Window* again = Find(hwnd); again && !again->destroying)
        DestroyTree(*again);
    // Frees the memory right away when no window procedure is running; otherwise CallProc does it
    // later.
    FreeDestroyedWindows();
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    return w && w != &Sys().desktop ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    Window* p = Find(parent);
    if (!w || !p)
        return FALSE;
    // Climbs only through WS_CHILD windows, so an owned popup is not a child of its owner, and a
    // window is not a child of itself.
    for (Window* up = (w->style & WS_CHILD) ? w->parent : nullptr; up;
         up = (up->style & WS_CHILD) ? up->parent : nullptr)
        if (up == p)
            return TRUE;
    return FALSE;
}

BOOL IsWindowVisible(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return FALSE;
    for (Window* p = w; p && p->parent; p = p->parent)
        if (!(p->style & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return FALSE;
    // The return value is the earlier disabled state and not a sign of success.
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (bool(enable) == !wasDisabled)
        return wasDisabled;
    System& s = Sys();
    if (!enable) {
        // Sent while the window is still enabled, so that it can end what it is doing. The handler
        // may destroy it, hence the new lookup.
        SendMessage(hwnd, WM_CANCELMODE, 0, 0);
        w = Find(hwnd);
        if (!w)
            return wasDisabled;
        w->style |= WS_DISABLED;
        // Focus and capture are also taken from descendants, since a disabled window takes its
        // whole subtree out of use.
        if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus)))
            SetFocus(nullptr);
        if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture)))
            ReleaseCapture();
    } else {
        w->style &= ~WS_DISABLED;
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Returns whether the window was visible before, not whether the call succeeded.
BOOL ShowWindow(HWND hwnd, int command)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return FALSE;
    System& s = Sys();
    BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    if (command == SW_HIDE) {
        if (!wasVisible)
            return FALSE;
        SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
        if (!(w = Find(hwnd)))
            return wasVisible;
        NotifyScreenChanged(*w);
        w->style &= ~WS_VISIBLE;
        if (w->opaquePainting)
            ReleaseSurface(*w);
        if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus)))
            SetFocus(nullptr);
        if (IsTopLevel(*w))
            ActivateNextAfter(*w);
        return wasVisible;
    }
    // With a host that does not iconify, the minimize commands never set WS_MINIMIZE; they only
    // make a hidden window visible, without activating it.
    bool minimize = (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE)
        && (!CurrentHost() || CurrentHost()->Iconifies());
    if (!wasVisible) {
        SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = Find(hwnd)))
            return wasVisible;
        w->style |= WS_VISIBLE;
        InvalidateWhole(*w);
    }
    if (minimize) {
        w->style |= WS_MINIMIZE;
        NotifyScreenChanged(*w);
        if (IsTopLevel(*w))
            ActivateNextAfter(*w);
        return wasVisible;
    }
    if (command == SW_SHOWNORMAL || command == SW_RESTORE) {
        w->style &= ~WS_MINIMIZE;
        InvalidateWhole(*w);
    }
    // Commands not listed here, such as SW_SHOWNA, show the window without activating it.
    bool activates
        = command == SW_SHOW || command == SW_SHOWNORMAL || command == SW_RESTORE || command == SW_SHOWMAXIMIZED;
    if (IsTopLevel(*w) && activates && !(w->exStyle & WS_EX_NOACTIVATE))
        Activate(w, WA_ACTIVE);
    if (Window* again = Find(hwnd))
        NotifyScreenChanged(*again);
    return wasVisible;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || w == &Sys().desktop)
        return FALSE;
    RECT old = w->rect;
    RECT next = old;
    // Position and size are applied separately. An old rectangle of (10, 10, 110, 60) moved to (5,
    // 5) with SWP_NOSIZE becomes (5, 5, 105, 55); resized to 50 by 20 with SWP_NOMOVE it becomes
    // (10, 10, 60, 30).
    if (!(flags & SWP_NOMOVE))
        next = RECT { x, y, x + RectWidth(old), y + RectHeight(old) };
    if (!(flags & SWP_NOSIZE))
        next.right = next.left + std::max(cx, 0), next.bottom = next.top + std::max(cy, 0);
    bool moved = next.left != old.left || next.top != old.top;
    bool sized = RectWidth(next) != RectWidth(old) || RectHeight(next) != RectHeight(old);
    if (moved || sized) {
        // Called once with the old rectangle and again after the change, so that both the area
        // left and the area entered are reported.
        NotifyScreenChanged(*w);
        w->rect = next;
        if (sized) {
            // A hidden window has no pixels to keep: it takes a surface when it paints.
            if (w->style & WS_VISIBLE)
                EnsureSurface(*w);
            else
                ReleaseSurface(*w);
            InvalidateWhole(*w);
        }
        NotifyScreenChanged(*w);
    }
    if (!(flags & SWP_NOZORDER)) {
        PlaceInZOrder(*w, insertAfter);
        NotifyScreenChanged(*w);
    }
    if (flags & SWP_FRAMECHANGED)
        InvalidateWhole(*w);
    // Worked out before the messages, so the WM_MOVE after WM_SIZE needs nothing from w.
    RECT client = ClientRectInWindow(*w);
    if (sized)
        SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(WORD(RectWidth(client)), WORD(RectHeight(client))));
    if (moved && Find(hwnd))
        SendMessage(hwnd, WM_MOVE, 0, MAKEPOINTLPARAM(next.left + client.left, next.top + client.top));
    if (!Find(hwnd))
        return TRUE;
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    bool activate = !(flags & SWP_NOACTIVATE) && IsTopLevel(*w);
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, activate ? SW_SHOW : SW_SHOWNA);
    else if (activate && (w->style & WS_VISIBLE) && !(w->exStyle & WS_EX_NOACTIVATE))
        Activate(w, WA_ACTIVE);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    // SWP_NOZORDER matters here: without it the null handle would mean HWND_TOP and raise the
    // window.
    return SetWindowPos(
        hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Gives the parent for a child and the owner for other windows, so an unowned top-level window
// gives null and not the desktop.
HWND GetParent(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !w->parent)
        return nullptr;
    if (w->style & WS_CHILD)
        return w->parent->handle;
    return w->owner ? w->owner->handle : nullptr;
}

HWND GetAncestorTopLevel(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* top = TopLevelOf(Find(hwnd));
    return top ? top->handle : nullptr;
}

HWND GetWindow(HWND hwnd, UINT relation)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return nullptr;
    if (relation == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front()->handle;
    if (relation == GW_OWNER)
        return w->owner ? w->owner->handle : nullptr;
    if (!w->parent)
        return nullptr;
    // A later element lies lower in the z-order, so GW_HWNDNEXT goes down and GW_HWNDPREV goes up.
    const auto& list = w->parent->children;
    auto it = std::find(list.begin(), list.end(), w);
    switch (relation) {
    case GW_HWNDFIRST:
        return list.front()->handle;
    case GW_HWNDLAST:
        return list.back()->handle;
    case GW_HWNDNEXT:
        return it + 1 == list.end() ? nullptr : (*(it + 1))->handle;
    case GW_HWNDPREV:
        return it == list.begin() ? nullptr : (*(it - 1))->handle;
    default:
        return nullptr;
    }
}

HWND GetDlgItem(HWND dialog, int id)
{
    RequireUiThread(__func__);
    Window* w = Find(dialog);
    if (!w)
        return nullptr;
    // Searches direct children only; if two share an id, the one higher in the z-order is found.
    for (Window* child : w->children)
        if (child->id == UINT_PTR(id))
            return child->handle;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    return w ? int(w->id) : 0;
}

HWND GetDesktopWindow()
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    return s ? s->desktop.handle : nullptr;
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWL_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_ID:
        return LONG_PTR(w->id);
    case GWL_STYLE:
        return LONG_PTR(w->style);
    case GWL_EXSTYLE:
        return LONG_PTR(w->exStyle);
    case GWL_USERDATA:
        return w->userData;
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index) {
    case GWL_WNDPROC:
        // Changes this window only and leaves its class alone. The old procedure is returned, so
        // the caller can pass messages on to it.
        w->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWL_ID:
        w->id = UINT_PTR(value);
        break;
    case GWL_STYLE:
        // Visibility changes through ShowWindow only.
        w->style = (DWORD(value) & ~WS_VISIBLE) | (w->style & WS_VISIBLE);
        break;
    case GWL_EXSTYLE:
        w->exStyle = DWORD(value);
        break;
    case GWL_USERDATA:
        w->userData = value;
        break;
    default:
        return 0;
    }
    return old;
}

BOOL SetWindowText(HWND hwnd, const char* text)
{
    // The text travels by message, so the window's procedure decides how it is stored.
    return SendMessage(hwnd, WM_SETTEXT, 0, LPARAM(text)) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, CString& text)
{
    RequireUiThread(__func__);
    text = CString();
    // Here lParam is a pointer to a CString and not to a character buffer, and wParam carries no
    // size; each WM_GETTEXT handler has to follow this.
    return int(SendMessage(hwnd, WM_GETTEXT, 0, LPARAM(&text)));
}

int GetWindowTextLength(HWND hwnd) { return int(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

int SetWindowRgn(HWND hwnd, const CRgn* region, BOOL redraw)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    NotifyScreenChanged(*w);
    // The window keeps its own copy, so the caller's region may go away. Null removes the shape
    // and gives back the full rectangle.
    w->region = region ? std::make_unique<CRgn>(*region) : nullptr;
    if (redraw)
        InvalidateWhole(*w);
    NotifyScreenChanged(*w);
    return 1;
}

int GetWindowRgn(HWND hwnd, CRgn* region)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !w->region || !region)
        return ERROR;
    *region = *w->region;
    // A plain rectangle is also reported as COMPLEXREGION; only the empty region is told apart.
    return region->IsEmpty() ? NULLREGION : COMPLEXREGION;
}
