#pragma once
// One top-level window of the layer shown on the desktop: an undecorated GtkWindow at the layer window's
// place and size, with its shape, showing the window's tree. Inside it a GtkOverlay holds the picture of
// the tree at the bottom and, above it, the native widgets placed over layer windows, each with a cover
// that shows the layer windows above the widget's window and takes the input that falls on them.

#include "platform/base/win_types.h"

#include <vector>

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _GdkWindow GdkWindow;
typedef struct _GdkCursor GdkCursor;
typedef struct _cairo_region cairo_region_t;

class GtkHost;

class HostWindow {
public:
    HostWindow(GtkHost& host, HWND hwnd);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    GtkWindow* Window() const;
    // The X window, once the GtkWindow is shown.
    GdkWindow* Surface() const;
    bool Shown() const { return m_shown; }
    bool Active() const;

    // Takes the layer window's place (origin: where the layer's screen starts on the display), size,
    // shape, title and visibility, and places the native widgets again.
    void Follow(POINT origin);
    // Part of the screen to draw again.
    void Damage(const RECT& screen);
    void SetCursor(GdkCursor* cursor);

    void AddNative(HWND anchor, GtkWidget* widget);
    void RemoveNative(GtkWidget* widget);
    // Whether the toolkit's keyboard focus is in one of the native widgets.
    bool NativeHasFocus() const;
    // The layer's focus moved to focus, a window of this one: unless it is a native widget's window (or
    // inside one), the keys now go to the layer, not to a page the learner clicked before.
    void FocusMovedTo(HWND focus);
    // Brings the window to the front with the desktop's keyboard.
    void Present();
    // Another window has just gone from the display part `display` (display coordinates): where it lay
    // over this one, the X server leaves what it showed until the toolkit draws this window again, later
    // while the program is busy. The layer's picture of this window is drawn there at once instead.
    void Uncover(const RECT& display);
    // Where the window stands on the display.
    const RECT& Place() const { return m_rect; }
    // Whether the window is on its way onto the screen, from where no screen reaches (a page was drawn in it
    // there): the layer put it on the screen, and it is not drawn there yet. place: where it comes, on the
    // display.
    bool ComingIntoView(RECT& place) const;

private:
    struct Native {
        HWND anchor { nullptr };
        GtkWidget* widget { nullptr };
        GtkWidget* cover { nullptr };
        RECT place {};
        cairo_region_t* area { nullptr };
    };

    // Whether the desktop's window manager manages the window (a pop-up it leaves where the layer puts it).
    bool Managed() const;
    // The layer alone sizes and places its windows, and takes minimising and closing from the desktop, as a
    // dialog of a fixed size does: a managed window offers the window manager to move, close and, with a
    // minimise box, minimise it, never to resize or maximise it (a page drawn at the window's size would stand
    // in a corner of a larger window, and be cut in a smaller one).
    void OfferOnlyWhatTheLayerFollows();
    // Tells the window manager the window's one size.
    void KeepSize(int width, int height);
    void PlaceNatives();
    void ApplyShape();
    // Gives the GtkWindow the shape and input shape of the layer window.
    void SetShape();
    void MapShaped();
    // The X server fills a window it maps with the window's background before the toolkit draws it, which
    // comes with the toolkit's next frame, later while the program is busy: until then the background is the
    // layer's picture of the window, so that a window shows what the layer draws from its first moment on,
    // not the pixels that lay there before it (nor black, under a compositing desktop).
    void ShowLayerPicture();
    void EmptyBackground();
    // A window the layer puts wholly off its screen (to have a page drawn in it unseen) stands there, drawn
    // as any other; but where a window manager runs that keeps the windows it manages on the screen, a
    // managed one is shown with no shape at all, as it would otherwise be seen at the screen's edge. It takes its shape
    // again once the X server has it at the place on the screen the layer moved it to (or kUnveilBound ms after the
    // move, where the desktop put it elsewhere), and is drawn whole at once, so that it is first seen where it stays,
    // with what it shows.
    void Veil();
    void Unveil();
    // Draws the whole window at once.
    void DrawWholeNow();
    void UnveilWhenInPlace();
    static constexpr unsigned kUnveilBound = 1000;
    bool OnLayerScreen(const RECT& rc) const;
    // Iconifies the GtkWindow while the layer window is iconic, and gives it back when it is not.
    void FollowIconic(bool iconic);
    void ConnectInput(GtkWidget* widget);
    const Native* NativeOf(GtkWidget* widget) const;

    static int OnDrawBase(GtkWidget* widget, void* cr, void* self);
    static int OnDrawCover(GtkWidget* widget, void* cr, void* self);
    static int OnButton(GtkWidget* widget, void* event, void* self);
    static int OnMotion(GtkWidget* widget, void* event, void* self);
    static int OnScroll(GtkWidget* widget, void* event, void* self);
    static int OnCrossing(GtkWidget* widget, void* event, void* self);
    static int OnKey(GtkWidget* widget, void* event, void* self);
    static int OnDelete(GtkWidget* widget, void* event, void* self);
    static int OnConfigure(GtkWidget* widget, void* event, void* self);
    static void OnRealize(GtkWidget* widget, void* self);
    static int OnUnveilBound(void* self);
    static int OnWindowState(GtkWidget* widget, void* event, void* self);
    static void OnActiveChanged(GtkWidget* widget, void* property, void* self);
    static int OnChildPosition(GtkWidget* overlay, GtkWidget* child, void* allocation, void* self);

    GtkHost& m_host;
    HWND m_hwnd { nullptr };
    GtkWidget* m_window { nullptr };
    GtkWidget* m_overlay { nullptr };
    GtkWidget* m_base { nullptr };
    RECT m_rect {};
    bool m_placed { false };
    bool m_shown { false };
    bool m_topmost { false };
    bool m_iconified { false }; // as the desktop last had it, or as it was last asked to
    bool m_transparent { false }; // WS_EX_TRANSPARENT: the pointer goes through to the windows below
    bool m_pictureInBackground { false }; // until the toolkit's first draw after the window is mapped
    bool m_veiled { false };
    bool m_unseen { false }; // its shape shows nothing of it (veiled, or an empty window region)
    bool m_offScreen { false }; // wholly off the layer's screen, as last followed
    bool m_awaitingDraw { false }; // moved onto the screen from off it, and not drawn since
    bool m_unveilWanted { false }; // the layer moved the veiled window onto its screen
    unsigned m_unveilBound { 0 };
    cairo_region_t* m_shape { nullptr };
    std::vector<Native> m_natives;
    // Smooth scrolling that has not yet made a whole notch, in WHEEL_DELTA units.
    double m_wheelRest { 0 };
};
