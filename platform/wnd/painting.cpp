// Painting: every window keeps its pixels in its own surface, transparent until painted, and the screen
// is made by laying the surfaces on each other in z-order, children over their parent and clipped to
// its client area and to window regions. Invalid areas are repainted through WM_NCPAINT,
// WM_ERASEBKGND and WM_PAINT, when the queue is otherwise empty or at once with UpdateWindow.

#include "platform/wnd/window_system.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/picture_painting.h"

#include <cairo.h>
#include <utility>

#include <algorithm>

namespace wnd {

namespace {

    // Holds the bitmap handle beside the context, because the context draws directly on that
    // bitmap's surface. GetDC(nullptr) hands it out, so drawing on it changes a picture of the
    // screen and no window.
    class ScreenPictureDC : public CDC {
    public:
        explicit ScreenPictureDC(HBITMAP picture)
            : m_picture(std::move(picture))
        {
            // Reads the member, not the parameter, which has already been moved from.
            AttachSurface(m_picture->Surface(), POINT {}, nullptr);
        }

    private:
        HBITMAP m_picture;
    };

    // The pixels of the window that may be drawn, in window coordinates: the part given, inside the region.
    cairo_region_t* WindowClip(const Window& w, const RECT& part)
    {
        // Both the part and the window's region are in window coordinates, so nothing is shifted
        // here, unlike in ScreenRegionOf. The caller destroys the result.
        cairo_region_t* clip = RegionOfRect(part);
        if (w.region) {
            cairo_region_t* shape = cairo_region_copy(w.region->Region());
            cairo_region_intersect(clip, shape);
            cairo_region_destroy(shape);
        }
        return clip;
    }

    // Draws a window and then its children over it. The clip is in screen coordinates and narrows
    // at each level, so a child never shows outside its ancestors. A hidden or minimized window
    // takes its whole subtree with it.
    void Compose(cairo_t* cr, const Window& w, const cairo_region_t* clip)
    {
        if (!(w.style & WS_VISIBLE) || (w.style & WS_MINIMIZE))
            return;
        cairo_region_t* own = ScreenRegionOf(w, clip);
        PaintSurface(cr, w, own);
        cairo_region_t* inner = ChildrenRegionOf(w, own);
        // The list runs from the front of the z-order to the back, so it is walked backwards and
        // the first child is painted last, on top.
        for (auto it = w.children.rbegin(); it != w.children.rend(); ++it)
            Compose(cr, **it, inner);
        cairo_region_destroy(inner);
        cairo_region_destroy(own);
    }

    // Depth first, with a window ahead of its children: a child that is due waits until its parent
    // has been painted under it.
    Window* FindInTree(Window& w)
    {
        if (!(w.style & WS_VISIBLE) || (w.style & WS_MINIMIZE))
            return nullptr;
        if (NeedsPaint(w))
            return &w;
        for (Window* child : w.children)
            if (Window* found = FindInTree(*child))
                return found;
        return nullptr;
    }

} // namespace

// A reversed rectangle becomes an empty region instead of a negative size: left 10 and right 5
// give width 0. The caller owns the region.
cairo_region_t* RegionOfRect(const RECT& rc)
{
    cairo_rectangle_int_t r { rc.left, rc.top, std::max<LONG>(RectWidth(rc), 0), std::max<LONG>(RectHeight(rc), 0) };
    return cairo_region_create_rectangle(&r);
}

// The part of the window that shows on the screen: its rectangle, inside the clip and its own
// region. The caller destroys the result.
cairo_region_t* ScreenRegionOf(const Window& w, const cairo_region_t* clip)
{
    RECT screen = ScreenRect(w);
    cairo_region_t* own = RegionOfRect(screen);
    cairo_region_intersect(own, clip);
    if (w.region) {
        cairo_region_t* shape = cairo_region_copy(w.region->Region());
        // The window's region is relative to its corner; for a window at (100, 50) its point (0,
        // 0) has to move to (100, 50) before the two can be intersected.
        cairo_region_translate(shape, screen.left, screen.top);
        cairo_region_intersect(own, shape);
        cairo_region_destroy(shape);
    }
    return own;
}

// The area children may draw in: the client area in screen coordinates, cut to what the window
// itself shows. The caller destroys the result.
cairo_region_t* ChildrenRegionOf(const Window& w, const cairo_region_t* own)
{
    POINT origin = ClientOriginOnScreen(w);
    RECT client = ClientRectInWindow(w);
    cairo_region_t* inner
        = RegionOfRect(RECT { origin.x, origin.y, origin.x + RectWidth(client), origin.y + RectHeight(client) });
    cairo_region_intersect(inner, own);
    return inner;
}

// Lays the window's pixels on a context that works in screen coordinates. A window that has no
// surface yet adds nothing.
void PaintSurface(cairo_t* cr, const Window& w, const cairo_region_t* shown)
{
    if (!w.surface || cairo_region_is_empty(shown))
        return;
    cairo_save(cr);
    for (int i = 0; i < cairo_region_num_rectangles(shown); ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(shown, i, &r);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    // The rectangles were gathered into one path, so this clips to their union. Clipping after
    // each one would leave only their intersection.
    cairo_clip(cr);
    RECT screen = ScreenRect(w);
    cairo_set_source_surface(cr, w.surface, screen.left, screen.top);
    cairo_paint(cr);
    // The patch holds newer pixels than the borrowed picture below it, so it must come second.
    if (w.patch) {
        cairo_set_source_surface(cr, w.patch, screen.left + w.patchRect.left, screen.top + w.patchRect.top);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

// A due frame is enough by itself, even with no update region. A region that exists but has become
// empty does not count.
bool NeedsPaint(const Window& w) { return w.frameNeeded || (w.update && !cairo_region_is_empty(w.update)); }

// The search starts at the desktop's children, so the desktop itself is never returned.
Window* FindWindowToPaint()
{
    for (Window* top : Sys().desktop.children)
        if (Window* found = FindInTree(*top))
            return found;
    return nullptr;
}

// Forgets all pending painting, the erase and the frame included, whereas ValidateRect touches
// only the update region.
void ValidateAll(Window& w)
{
    if (w.update)
        cairo_region_destroy(std::exchange(w.update, nullptr));
    w.eraseNeeded = false;
    w.frameNeeded = false;
}

namespace {

    // How many surfaces wait for a window of their size: a step switch gives one back and takes one.
    constexpr size_t kSpareSurfaces = 4;

    bool HasSize(cairo_surface_t* surface, int width, int height)
    {
        return cairo_image_surface_get_width(surface) == width && cairo_image_surface_get_height(surface) == height;
    }

    // A surface of the size, transparent, or as a window that paints all of itself left it.
    cairo_surface_t* TakeSurface(const Window& w, int width, int height)
    {
        std::vector<cairo_surface_t*>& spares = Sys().spareSurfaces;
        auto spare
            = std::find_if(spares.begin(), spares.end(), [&](cairo_surface_t* s) { return HasSize(s, width, height); });
        // No spare has exactly this size. If the first allocation fails, cairo's own call still
        // gives a non-null surface object, so callers need no null check.
        if (spare == spares.end()) {
            cairo_surface_t* fresh = CreateArgbSurface(width, height);
            return fresh ? fresh : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        }
        cairo_surface_t* surface = *spare;
        spares.erase(spare);
        // A spare still holds another window's pixels. They are wiped unless this window has
        // promised to cover all of itself with opaque paint.
        if (!w.opaquePainting) {
            cairo_t* cr = cairo_create(surface);
            // Painting transparency with the default operator would change nothing; CLEAR sets the
            // pixels to transparent.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(cr);
            cairo_destroy(cr);
        }
        return surface;
    }

    // Takes over the surface. The oldest spare is at the front, so a fifth surface pushes out the
    // one that has waited longest.
    void GiveBack(cairo_surface_t* surface)
    {
        std::vector<cairo_surface_t*>& spares = Sys().spareSurfaces;
        if (spares.size() >= kSpareSurfaces) {
            cairo_surface_destroy(spares.front());
            spares.erase(spares.begin());
        }
        spares.push_back(surface);
    }

    // Lets go of the window's surface: its own goes to the spares, a borrowed picture's back to the picture.
    void DropSurface(Window& w)
    {
        if (w.patch)
            cairo_surface_destroy(std::exchange(w.patch, nullptr));
        cairo_surface_t* old = std::exchange(w.surface, nullptr);
        // For a borrowed picture this drops only the reference PaintWithPicture took. It must not
        // join the spares, where another window would draw on the picture's pixels.
        if (old && std::exchange(w.surfaceBorrowed, false))
            cairo_surface_destroy(old);
        else if (old)
            GiveBack(old);
    }

} // namespace

// Afterwards the window has a surface of its own, of its present size, with what it showed before
// copied to the top left corner. An empty window still gets one pixel.
void EnsureSurface(Window& w)
{
    int width = std::max<LONG>(RectWidth(w.rect), 1);
    int height = std::max<LONG>(RectHeight(w.rect), 1);
    // A borrowed picture is replaced even when its size fits, so that drawing on the window cannot
    // alter the picture.
    if (w.surface && !w.surfaceBorrowed && HasSize(w.surface, width, height))
        return;
    // The new surface is taken while the old one is still attached, because the old pixels are
    // copied from it below.
    cairo_surface_t* next = TakeSurface(w, width, height);
    if (w.surface) {
        cairo_t* cr = cairo_create(next);
        cairo_set_source_surface(cr, w.surface, 0, 0);
        cairo_paint(cr);
        // What was drawn on the patch is merged in before DropSurface destroys it.
        if (w.patch) {
            cairo_set_source_surface(cr, w.patch, w.patchRect.left, w.patchRect.top);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        DropSurface(w);
    }
    w.surface = next;
}

// The window has nothing to show until EnsureSurface or PaintWithPicture gives it a surface again.
void ReleaseSurface(Window& w) { DropSurface(w); }

namespace {

    // A patch covers at most this share of its window: a paint of more copies the picture whole.
    constexpr long kMostPatchShare = 4;

    // An empty region still gives a rectangle of one pixel by one, so a patch made from it has a
    // valid size.
    RECT ExtentsOf(const cairo_region_t* region)
    {
        cairo_rectangle_int_t e;
        cairo_region_get_extents(region, &e);
        return RECT { e.x, e.y, e.x + std::max(e.width, 1), e.y + std::max(e.height, 1) };
    }

    // Gives a window showing a borrowed picture a patch over the part given (window coordinates), grown
    // from the one it has, holding what the window shows there; false when the patch would be too large.
    bool PatchOver(Window& w, const cairo_region_t* part)
    {
        RECT wanted = ExtentsOf(part);
        // The patch stays a single rectangle, so two small paints far apart grow it over
        // everything between them.
        if (w.patch)
            UnionRect(wanted, wanted, w.patchRect);
        long area = long(RectWidth(wanted)) * RectHeight(wanted);
        // For a window of 400 by 300, a patch of 200 by 150 gives 30000 * 4 = 120000 and is just
        // allowed; 201 by 150 gives 120600 and is refused.
        if (area * kMostPatchShare > long(RectWidth(w.rect)) * RectHeight(w.rect))
            return false;
        const RECT& had = w.patchRect;
        // The new part lies within the present patch, which is used again with its pixels
        // untouched.
        if (w.patch && wanted.left == had.left && wanted.top == had.top && wanted.right == had.right
            && wanted.bottom == had.bottom)
            return true;
        // Allocated before anything changes, so a failure leaves picture and patch as they were
        // and the caller copies the whole picture instead.
        cairo_surface_t* grown = CreateArgbSurface(RectWidth(wanted), RectHeight(wanted));
        if (!grown)
            return false;
        cairo_t* cr = cairo_create(grown);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        // The negative offset brings the wanted corner to the patch's origin: with left 40, window
        // column 40 becomes patch column 0.
        cairo_set_source_surface(cr, w.surface, -wanted.left, -wanted.top);
        cairo_paint(cr);
        if (w.patch) {
            RECT old = w.patchRect;
            cairo_set_source_surface(cr, w.patch, old.left - wanted.left, old.top - wanted.top);
            // Filling only the old patch's rectangle matters: with the SOURCE operator, painting
            // everywhere would make the picture's pixels around it transparent.
            cairo_rectangle(cr, old.left - wanted.left, old.top - wanted.top, RectWidth(old), RectHeight(old));
            cairo_fill(cr);
            cairo_surface_destroy(w.patch);
        }
        cairo_destroy(cr);
        w.patch = grown;
        w.patchRect = wanted;
        return true;
    }

    // The surface a paint of the part given (window coordinates) draws on, and where it lies in the window:
    // a small part of a borrowed picture on a patch over it, anything else on the window's own surface.
    cairo_surface_t* SurfaceToPaint(Window& w, const cairo_region_t* part, POINT& at)
    {
        // The caller must shift its origin and clip by the point given back, since a patch starts
        // inside the window and not at its corner.
        if (w.surfaceBorrowed && PatchOver(w, part)) {
            at = POINT { w.patchRect.left, w.patchRect.top };
            return w.patch;
        }
        EnsureSurface(w);
        at = POINT {};
        return w.surface;
    }

} // namespace

// The update region covers only the client area, so the frame needs its own flag.
void InvalidateWhole(Window& w)
{
    RECT client = ClientRectInWindow(w);
    RECT all { 0, 0, RectWidth(client), RectHeight(client) };
    InvalidateRect(w.handle, &all, TRUE);
    w.frameNeeded = true;
}

void NotifyScreenChanged(const Window& w)
{
    if (IsVisibleOnScreen(w))
        Sys().host->ScreenChanged(ScreenRect(w));
}

// Makes the client area transparent and leaves the frame's pixels alone. A borrowed picture is
// copied first, so the picture itself is not cleared.
void ClearClientArea(Window& w)
{
    EnsureSurface(w);
    RECT client = ClientRectInWindow(w);
    cairo_t* cr = cairo_create(w.surface);
    cairo_rectangle(cr, client.left, client.top, RectWidth(client), RectHeight(client));
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_destroy(cr);
}

void DrawDefaultFrame(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w)
        return;
    RECT insets = FrameInsets(w->style, w->exStyle);
    if (insets.left == 0 && insets.top == 0)
        return;
    CDC* dc = GetWindowDC(hwnd);
    int width = RectWidth(w->rect);
    int height = RectHeight(w->rect);
    RECT client = ClientRectInWindow(*w);
    // The fills below span the whole window; without this exclusion they would wipe the client
    // area.
    dc->ExcludeClipRect(client.left, client.top, client.right, client.bottom);
    // A frame one pixel wide is a plain line, with no room for the raised edges or a caption.
    if (insets.left == 1 && insets.top == 1) {
        dc->FrameRect(RECT { 0, 0, width, height }, GetSysColorBrush(COLOR_WINDOWFRAME));
        ReleaseDC(hwnd, dc);
        return;
    }
    dc->FillSolidRect(RECT { 0, 0, width, height }, GetSysColor(COLOR_BTNFACE));
    // Two nested rings, the second one pixel further in, give the raised edge.
    dc->Draw3dRect(RECT { 0, 0, width, height }, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    dc->Draw3dRect(RECT { 1, 1, width - 1, height - 1 }, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be compared; a plain
    // test would also accept a window with only a border.
    if ((w->style & WS_CAPTION) == WS_CAPTION) {
        bool active = Sys().active == hwnd;
        // The left inset serves as the top margin too. With insets of 3 at the sides and 22 at the
        // top, a window 200 wide gets a caption from (3, 3) to (197, 22).
        RECT caption { insets.left, insets.left, width - insets.right, insets.top };
        dc->FillSolidRect(caption, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        CFont font;
        font.CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
        dc->SelectObject(&font);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        RECT textBox { caption.left + 5, caption.top, caption.right, caption.bottom };
        dc->DrawText(w->text, &textBox, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        // The font is local to this block, so it is taken out of the context before it is
        // destroyed.
        dc->SelectStockObject(DEFAULT_GUI_FONT);
    }
    ReleaseDC(hwnd, dc);
}

} // namespace wnd

using namespace wnd;

// Adds to the area due for painting, in client coordinates; nothing is painted here. A null
// rectangle means the whole client area, and one entirely outside it succeeds without effect.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || w == &Sys().desktop)
        return FALSE;
    RECT client = ClientRectInWindow(*w);
    RECT all { 0, 0, RectWidth(client), RectHeight(client) };
    RECT part = all;
    if (rect && !IntersectRect(part, *rect, all))
        return TRUE;
    cairo_region_t* added = RegionOfRect(part);
    if (!w->update)
        w->update = cairo_region_create();
    cairo_region_union(w->update, added);
    cairo_region_destroy(added);
    // The request stays until BeginPaint takes it; a later call with erase FALSE does not withdraw
    // it.
    if (erase)
        w->eraseNeeded = true;
    // A parent without WS_CLIPCHILDREN paints under its children, which then paint again over it.
    if (w->style & WS_CLIPCHILDREN)
        return TRUE;
    std::vector<std::pair<HWND, RECT>> covered;
    for (Window* child : w->children) {
        RECT overlap;
        if (!(child->style & WS_VISIBLE) || !IntersectRect(overlap, part, child->rect))
            continue;
        RECT client = ClientRectInWindow(*child);
        // From the parent's client coordinates to the child's. For a child at (50, 40) with a
        // frame 2 wide, the overlap (60, 60)-(80, 80) becomes (8, 18)-(28, 38).
        OffsetRect(overlap, -(child->rect.left + client.left), -(child->rect.top + client.top));
        covered.emplace_back(child->handle, overlap);
    }
    // The call recurses, so grandchildren under the area are marked too, down to windows that have
    // WS_CLIPCHILDREN.
    for (const auto& [child, overlap] : covered)
        InvalidateRect(child, &overlap, erase);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return FALSE;
    if (!rect) {
        // The erase and frame flags stay as they are, so a window with its frame due still counts
        // as needing paint.
        if (w->update)
            cairo_region_destroy(std::exchange(w->update, nullptr));
        return TRUE;
    }
    if (w->update) {
        cairo_region_t* removed = RegionOfRect(*rect);
        cairo_region_subtract(w->update, removed);
        cairo_region_destroy(removed);
    }
    return TRUE;
}

// Gives the bounding box of the update region, which may include places that are not due. The last
// argument is not used, so no erasing happens here.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !w->update || cairo_region_is_empty(w->update)) {
        if (rect)
            *rect = RECT {};
        return FALSE;
    }
    cairo_rectangle_int_t extents;
    cairo_region_get_extents(w->update, &extents);
    if (rect)
        *rect = RECT { extents.x, extents.y, extents.x + extents.width, extents.y + extents.height };
    return TRUE;
}

// Paints a window and its descendants at once through sent messages, without waiting for the queue
// to empty.
BOOL UpdateWindow(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return FALSE;
    if ((w->style & WS_VISIBLE) && NeedsPaint(*w)) {
        SendMessage(hwnd, WM_PAINT, 0, 0);
        // The handler may have destroyed the window, so it is looked up again. Clearing what is
        // left keeps a handler that never calls BeginPaint from being asked forever.
        if (Window* again = Find(hwnd))
            ValidateAll(*again);
    }
    // Handles are copied because painting one child can destroy or reorder the others; a handle
    // that is gone by its turn is simply not found.
    std::vector<HWND> children;
    if (Window* again = Find(hwnd))
        for (auto it = again->children.rbegin(); it != again->children.rend(); ++it)
            children.push_back((*it)->handle);
    for (HWND child : children)
        UpdateWindow(child);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, UINT flags)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return FALSE;
    if (flags & RDW_INVALIDATE)
        InvalidateRect(hwnd, rect, (flags & RDW_ERASE) ? TRUE : FALSE);
    if (flags & RDW_FRAME)
        w->frameNeeded = true;
    // Children are marked whole, whatever rectangle was given. RDW_UPDATENOW is held back from
    // them so painting starts only once the entire tree is marked; UpdateWindow then goes down it.
    if (flags & RDW_ALLCHILDREN)
        for (Window* child : w->children)
            RedrawWindow(child->handle, nullptr, flags & ~RDW_UPDATENOW);
    if (flags & RDW_UPDATENOW)
        UpdateWindow(hwnd);
    return TRUE;
}

namespace {

// Sends WM_NCPAINT when the window's frame is due; the window afterwards, or null when the frame's
// painting destroyed it.
Window* PaintFrameIfDue(HWND hwnd, Window& w)
{
    if (!w.frameNeeded)
        return &w;
    // Cleared before the message is sent, so a frame request made by the handler itself is kept
    // for the next paint.
    w.frameNeeded = false;
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
    return Find(hwnd);
}

} // namespace

// Opens a paint: the frame first, then a context clipped to the due area, then the background. The
// context belongs to the caller until EndPaint deletes it.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !paint)
        return nullptr;
    if (!(w = PaintFrameIfDue(hwnd, *w)))
        return nullptr;
    RECT client = ClientRectInWindow(*w);
    // Taking the region out validates the window now, so an area invalidated during the paint
    // starts a new region. With nothing due, the clip is empty and drawing has no effect.
    cairo_region_t* update = w->update ? std::exchange(w->update, nullptr) : cairo_region_create();
    cairo_rectangle_int_t extents;
    cairo_region_get_extents(update, &extents);
    paint->rcPaint = RECT { extents.x, extents.y, extents.x + extents.width, extents.y + extents.height };
    // rcPaint was filled in client coordinates; from here on the region is in window coordinates,
    // as WindowClip gives them.
    cairo_region_translate(update, client.left, client.top);
    cairo_region_t* clip = WindowClip(*w, client);
    cairo_region_intersect(clip, update);
    POINT at {};
    cairo_surface_t* target = SurfaceToPaint(*w, clip, at);
    cairo_region_translate(clip, -at.x, -at.y);
    auto* dc = new CDC;
    // With a patch at (40, 30) on a frameless window the origin is (-40, -30), so client point
    // (50, 35) lands on patch pixel (10, 5).
    dc->AttachSurface(target, POINT { client.left - at.x, client.top - at.y }, clip);
    cairo_region_destroy(clip);
    cairo_region_destroy(update);
    paint->hdc = dc;
    bool erase = std::exchange(w->eraseNeeded, false);
    // fErase tells the painter that the background is still to be erased: it is TRUE when an erase
    // was due and the handler answered 0.
    paint->fErase = erase ? !SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc), 0) : FALSE;
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    RequireUiThread(__func__);
    if (!paint)
        return FALSE;
    delete paint->hdc;
    // The window may have been destroyed during the paint; the context is freed either way, and
    // the host is told only about a window that still exists.
    if (Window* w = Find(hwnd))
        NotifyScreenChanged(*w);
    return TRUE;
}

HDC GetDC(HWND hwnd)
{
    RequireUiThread(__func__);
    if (!hwnd) {
        SIZE screen = Sys().host->ScreenSize();
        return new ScreenPictureDC(RenderScreen(RECT { 0, 0, screen.cx, screen.cy }));
    }
    Window* w = Find(hwnd);
    if (!w)
        return nullptr;
    // A borrowed picture is copied whole here, not patched, since the caller may draw anywhere in
    // the client area.
    EnsureSurface(*w);
    RECT client = ClientRectInWindow(*w);
    cairo_region_t* clip = WindowClip(*w, client);
    auto* dc = new CDC;
    dc->AttachSurface(w->surface, POINT { client.left, client.top }, clip);
    cairo_region_destroy(clip);
    return dc;
}

// The origin is the window's corner, so the frame can be drawn. An unknown handle gives the
// picture of the screen, where GetDC would give null.
HDC GetWindowDC(HWND hwnd)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return GetDC(nullptr);
    EnsureSurface(*w);
    cairo_region_t* clip = WindowClip(*w, RECT { 0, 0, RectWidth(w->rect), RectHeight(w->rect) });
    auto* dc = new CDC;
    dc->AttachSurface(w->surface, POINT {}, clip);
    cairo_region_destroy(clip);
    return dc;
}

int ReleaseDC(HWND hwnd, HDC dc)
{
    RequireUiThread(__func__);
    delete dc;
    if (Window* w = Find(hwnd))
        NotifyScreenChanged(*w);
    return 1;
}

// Builds a new bitmap from the desktop colour and the windows' stored pixels. No window is asked
// to paint, so areas still due show their old content.
HBITMAP RenderScreen(const RECT& screenRect)
{
    RequireUiThread(__func__);
    HBITMAP picture
        = Bitmap::Create(std::max<LONG>(RectWidth(screenRect), 1), std::max<LONG>(RectHeight(screenRect), 1));
    if (!picture)
        return nullptr;
    cairo_t* cr = cairo_create(picture->Surface());
    COLORREF desktop = GetSysColor(COLOR_DESKTOP);
    cairo_set_source_rgb(cr, GetRValue(desktop) / 255.0, GetGValue(desktop) / 255.0, GetBValue(desktop) / 255.0);
    cairo_paint(cr);
    // Lets Compose keep working in screen coordinates: with left 100, screen column 100 falls on
    // column 0 of the picture.
    cairo_translate(cr, -screenRect.left, -screenRect.top);
    if (System* s = SysIfAny()) {
        cairo_region_t* all = RegionOfRect(screenRect);
        for (auto it = s->desktop.children.rbegin(); it != s->desktop.children.rend(); ++it)
            Compose(cr, **it, all);
        cairo_region_destroy(all);
    }
    cairo_destroy(cr);
    cairo_surface_mark_dirty(picture->Surface());
    return picture;
}

// Every refusal comes before the first message is sent, so after FALSE the caller can go on with
// an ordinary BeginPaint.
BOOL PaintWithPicture(HWND hwnd, const HBITMAP& picture)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !picture || !(w->style & WS_VISIBLE))
        return FALSE;
    RECT client = ClientRectInWindow(*w);
    int width = RectWidth(w->rect);
    int height = RectHeight(w->rect);
    bool framed = client.left != 0 || client.top != 0 || client.right != width || client.bottom != height;
    // A larger picture is accepted; PaintSurface clips what reaches beyond the window.
    if (framed || picture->Width() < width || picture->Height() < height)
        return FALSE;
    // A picture with transparent pixels would show what lies under the window where a paint leaves the
    // window's own pixels.
    cairo_surface_t* pixels = picture->Surface();
    if (cairo_image_surface_get_format(pixels) != CAIRO_FORMAT_RGB24)
        return FALSE;
    cairo_rectangle_int_t all { 0, 0, width, height };
    // With no frame, client and window coordinates coincide, so the update region can be compared
    // directly with the window's full rectangle.
    if (!w->update || cairo_region_contains_rectangle(w->update, &all) != CAIRO_REGION_OVERLAP_IN)
        return FALSE;
    // The frame's handler destroyed the window, so nothing is left to paint and the answer is
    // TRUE.
    if (!(w = PaintFrameIfDue(hwnd, *w)))
        return TRUE;
    ReleaseSurface(*w);
    // The window's own reference keeps the pixels alive if the caller lets go of the picture;
    // DropSurface gives it back.
    w->surface = cairo_surface_reference(pixels);
    w->surfaceBorrowed = true;
    ValidateAll(*w);
    NotifyScreenChanged(*w);
    return TRUE;
}

// Only records the promise; it takes effect when TakeSurface next hands this window a spare.
BOOL SetOpaquePainting(HWND hwnd, BOOL opaque)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w)
        return FALSE;
    w->opaquePainting = opaque != FALSE;
    return TRUE;
}
