#pragma once
// The desktop host: the window layer shown on an X display through GTK 3.
//
// Each visible top-level window of the layer is an undecorated GtkWindow at the same place, showing the
// window with everything inside it. Real mouse and keyboard events go into the layer as device input,
// the way synthetic input does (the layer does hit testing, capture, double clicks and key state itself).
// One GLib main loop drives the layer's queue and timers on the real clock: the layer's loops wait in
// WaitForWork, which runs the GLib loop until there is work. The focused edit takes composed text from
// the desktop's input method. Message boxes are the toolkit's message dialogs.
//
// Native widgets (a web view, a video sink) are placed over a layer window's client area in the GtkWindow
// of its top-level, under the layer windows the screen shows above that window; input reaches the widget
// wherever no layer window covers it.
//
//     GtkHost host;                    // opens the display, installs itself on this thread
//     CStudioApp app;                  // any CWinApp
//     return app.RunApplication();     // the layer's loops run the GLib loop

#include "platform/gfx/bitmap.h"
#include "platform/wnd/host.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _GdkCursor GdkCursor;
typedef struct _cairo_region cairo_region_t;

class HostWindow;
class InputMethod;

class GtkHost : public wnd::Host {
public:
    // Opens the X display (the X11 backend is forced, so that windows stand where the layer puts them),
    // puts the program's fonts in use and installs itself as the host of a new window system on the
    // calling thread. Throws std::runtime_error when no X display can be opened.
    GtkHost();
    // Destroys every window left and uninstalls the system.
    ~GtkHost() override;
    GtkHost(const GtkHost&) = delete;
    GtkHost& operator=(const GtkHost&) = delete;

    // The host installed on the calling thread, if it is a GtkHost.
    static GtkHost* Current();

    // Shows widget over the client area of the layer window anchor, kept there while the window moves,
    // resizes, hides and shows, and stacked under the layer windows above the anchor. The host holds a
    // reference to the widget until DetachNativeWidget or the anchor's destruction.
    void AttachNativeWidget(HWND anchor, GtkWidget* widget);
    void DetachNativeWidget(GtkWidget* widget);
    // The GtkWindow that shows a top-level layer window; nullptr when it has none.
    GtkWindow* WindowOf(HWND topLevel) const;
    // The display's pixels in a rectangle of the layer's screen, read back from the X server: what the
    // desktop shows, for screenshots and for tests that compare it with the layer's own picture.
    HBITMAP CaptureDisplay(const RECT& screenRect) const;
    // Brings the GtkWindows up to date with the layer at once (places, sizes, stacking, damage), as the
    // host does each time the layer waits for work.
    void Sync();
    // The X window that shows a top-level layer window (made now, not shown, when it has none yet), by
    // which other programs of the desktop can name it; 0 for a window that is not top-level. A request
    // that RaiseX11Window sends to it restores the layer window and makes it the foreground window.
    unsigned long X11WindowOf(HWND topLevel);
    // Asks the program that shows an X window to restore it and bring it to the front, when the window
    // exists and its title contains titlePart; false otherwise.
    static bool RaiseX11Window(unsigned long window, const char* titlePart);
    // The icon the desktop shows for every window of the program from now on (its taskbar, its window list,
    // the frames of its boxes): the picture file, else the icon of that name in the desktop's icon theme.
    void UseProgramIcon(const std::string& file, const char* themeName);
    // Calls request from the loop, on this thread, each time the program is asked to end by a signal:
    // SIGTERM (the desktop session ends, the system shuts down), SIGHUP (the session or terminal is gone) or
    // SIGINT. The program then ends its own way; if it has not ended kTerminationBound seconds after the
    // signal, the system ends it.
    void OnTerminationRequest(std::function<void()> request);
    static constexpr unsigned kTerminationBound = 60;

    DWORD Now() const override;
    SIZE ScreenSize() const override;
    void WaitForWork(std::optional<DWORD> deadline) override;
    void Wake() override;
    int RunMessageBox(const wnd::MessageBoxRequest& request) override;
    void ScreenChanged(const RECT& rect) override;
    void CursorChanged(HCURSOR cursor) override;
    // A window manager runs that iconifies a window and gives it back (its taskbar, its window list).
    bool Iconifies() const override;
    // A window manager runs (any, however few hints it reads): it places the windows it manages, and keeps
    // them on the screen.
    bool KeepsWindowsOnTheScreen() const;

private:
    friend class HostWindow;

    struct Attachment {
        HWND anchor { nullptr };
        GtkWidget* widget { nullptr };
        HostWindow* shownIn { nullptr };
    };

    HostWindow* WindowFor(HWND topLevel) const;
    // Whether a window on its way onto the screen is not drawn yet where place (on the display) lies.
    bool ComingIntoViewOver(const RECT& place) const;
    // Takes down the lingering windows once nothing they stand over is coming into view; adds their places to
    // gone.
    void EndLingering(std::vector<RECT>& gone);
    HostWindow& EnsureWindow(HWND topLevel);
    void PlaceAttachments();
    void Restack(const std::vector<HWND>& shown, bool force);
    // The input method follows the layer's focus; the desktop's keyboard focus follows its activation.
    bool FollowFocus();
    void ReleaseKeys();
    void ReadScreenSize();
    // Device input from a GtkWindow, at root-window coordinates.
    void PointerAt(double rootX, double rootY);
    // A native widget's own mouse input, seen on its way to the widget.
    static int OnNativeMouse(GtkWidget* widget, void* gdkEvent, void* self);
    void KeyEvent(void* gdkEventKey);
    void CloseRequested(HWND topLevel);
    void CaretMoved(HWND edit, const RECT& caret);

    mutable std::mutex m_screenMutex;
    SIZE m_screen {};
    POINT m_origin {};
    std::map<HWND, std::unique_ptr<HostWindow>> m_windows;
    // Windows the layer destroyed that stay on the display over a window coming into view at their place until
    // it is drawn there (the splash over the main window's first page): the screen shows the one or the other,
    // never what lies below both. Since when, to take them down after kLingerBound ms whatever comes.
    std::vector<std::unique_ptr<HostWindow>> m_lingering;
    std::int64_t m_lingeringSince { 0 };
    static constexpr std::int64_t kLingerBound = 1'000'000; // microseconds
    std::vector<Attachment> m_attachments;
    std::vector<HWND> m_stacking;
    cairo_region_t* m_damage { nullptr };
    std::unique_ptr<InputMethod> m_inputMethod;
    HWND m_caretEdit { nullptr };
    RECT m_caret {};
    HWND m_presented { nullptr };
    HWND m_focus { nullptr }; // the layer's focus as FollowFocus last saw it
    bool m_hadFocus { false };
    // When the keyboard went away while Alt was held (0: not since the last key): a close request that
    // comes soon after is the desktop's Alt+F4.
    std::int64_t m_altTakenAt { 0 };
    static constexpr std::int64_t kAltTakenSpan = 2'000'000; // microseconds
    std::map<HCURSOR, GdkCursor*> m_cursors;
    GdkCursor* m_gdkCursor { nullptr };
    unsigned long m_monitorsHandler { 0 };
    std::function<void()> m_terminationRequest;
    unsigned m_terminationSource { 0 };
};
