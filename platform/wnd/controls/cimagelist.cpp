/*
 * Cuts bitmap strips into equal-sized images with optional two-colour masks, paints them on a
 * device context, and shows one of them in a floating window during a drag. The Add overloads feed
 * AddImages, and Draw and BeginDrag read the images back by index. The drag half keeps its state
 * in one DragState shared by all lists, which is how the static drag methods find it. The calls
 * run BeginDrag, DragEnter, DragMove, EndDrag; DragLeave merely hides the window, so DragEnter may
 * follow it.
 */
#include "platform/wnd/controls/cimagelist.h"

#include "platform/wnd/controls/control.h"

#include <algorithm>

namespace {

constexpr const char* kDragClass = "DragImage";

// The window that shows the dragged image: shaped to the image's opaque pixels, never activated, and
// passed over by the mouse.
class DragWindow : public wnd::Control {
public:
    explicit DragWindow(HWND hwnd)
        : Control(hwnd)
    {
    }
    HBITMAP m_image;

protected:
    void Paint(CDC& dc) override
    {
        if (m_image)
            dc.DrawState(CPoint(0, 0), CSize(m_image->Width(), m_image->Height()), m_image, DST_BITMAP | DSS_NORMAL);
    }
    void OnFocus(bool) override { }
};

// Filled by BeginDrag and reset by EndDrag. hotSpot counts from the image's top-left corner,
// origin is the screen position that drag points are measured from, and window stays null until
// the first DragEnter.
struct DragState {
    bool dragging { false };
    HBITMAP image;
    HBITMAP mask;
    POINT hotSpot {};
    POINT origin {};
    HWND window { nullptr };
};

DragState& Drag()
{
    static DragState state;
    return state;
}

HBITMAP CopyPart(const HBITMAP& source, int left, int width, int height)
{
    HBITMAP part = Bitmap::Create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            part->SetPixel(x, y, source->GetPixel(left + x, y));
    return part;
}

// Turns a drag point into a screen position for the window's top-left corner. With origin (100,
// 50), point (20, 10) and hotSpot (4, 4) the window goes to (116, 56), which leaves the hot spot
// under the pointer.
void PlaceDragWindow(POINT point)
{
    DragState& drag = Drag();
    if (!::IsWindow(drag.window))
        return;
    ::SetWindowPos(drag.window, HWND_TOPMOST, drag.origin.x + point.x - drag.hotSpot.x,
        drag.origin.y + point.y - drag.hotSpot.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

HWND MakeDragWindow()
{
    DragState& drag = Drag();
    // The class outlives a drag, so it is registered for the first one and found again by later
    // ones.
    if (!GetClassInfo(kDragClass, nullptr)) {
        WNDCLASS windowClass { 0, &wnd::ControlProc<DragWindow>, nullptr, nullptr, kDragClass };
        RegisterClass(&windowClass);
    }
    HWND window = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT, kDragClass,
        "", WS_POPUP, 0, 0, drag.image->Width(), drag.image->Height(), nullptr, 0, nullptr);
    if (DragWindow* shown = wnd::Control::Of<DragWindow>(window))
        shown->m_image = drag.image;
    // Black mask pixels are the opaque ones, and the window's region is built from them. Without a
    // mask the window stays a full rectangle.
    if (drag.mask) {
        std::vector<RECT> opaque;
        for (int y = 0; y < drag.mask->Height(); ++y)
            for (int x = 0; x < drag.mask->Width();) {
                if (drag.mask->GetPixel(x, y) != 0) {
                    ++x;
                    continue;
                }
                // Each horizontal run of opaque pixels becomes one rectangle a pixel high, its
                // right edge exclusive: black at x = 2, 3 and 4 gives left 2, right 5. This needs
                // far fewer rectangles than one per pixel.
                int start = x;
                while (x < drag.mask->Width() && drag.mask->GetPixel(x, y) == 0)
                    ++x;
                opaque.push_back(RECT { start, y, x, y + 1 });
            }
        CRgn shape;
        shape.CreateFromRects(opaque);
        SetWindowRgn(window, &shape, FALSE);
    }
    return window;
}

} // namespace

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int)
{
    // AddImages steps through a bitmap by m_cx, so a width of zero would never end its loop. A
    // list already created must go through DeleteImageList before it can take another size.
    if (m_created || cx <= 0 || cy <= 0)
        return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_flags = flags;
    m_created = true;
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_created)
        return FALSE;
    m_images.clear();
    m_created = false;
    return TRUE;
}

int CImageList::AddImages(const HBITMAP& bitmap, const HBITMAP& mask)
{
    if (!m_created || !bitmap || bitmap->Width() < m_cx || bitmap->Height() < m_cy)
        return -1;
    int first = int(m_images.size());
    // Leftover columns that don't fill an image are ignored: a bitmap 70 wide with m_cx 16 yields
    // images at 0, 16, 32 and 48. Rows below m_cy are dropped too.
    for (int left = 0; left + m_cx <= bitmap->Width(); left += m_cx) {
        Image image { CopyPart(bitmap, left, m_cx, m_cy), nullptr };
        // A mask is kept only if the list was created with ILC_MASK. Any mask colour other than
        // pure black counts as white, that is, transparent.
        if ((m_flags & ILC_MASK) && mask) {
            image.mask = Bitmap::CreateMonochrome(m_cx, m_cy);
            for (int y = 0; y < m_cy; ++y)
                for (int x = 0; x < m_cx; ++x)
                    image.mask->SetPixel(
                        x, y, mask->GetPixel(left + x, y) == RGB(0, 0, 0) ? RGB(0, 0, 0) : RGB(255, 255, 255));
        }
        m_images.push_back(std::move(image));
    }
    return first;
}

int CImageList::Add(const HBITMAP& bitmap, const HBITMAP& mask) { return AddImages(bitmap, mask); }

int CImageList::Add(CBitmap* bitmap, CBitmap* mask)
{
    return bitmap ? AddImages(bitmap->GetSafeHandle(), mask ? mask->GetSafeHandle() : HBITMAP()) : -1;
}

int CImageList::Add(const HBITMAP& bitmap, COLORREF maskColour)
{
    if (!bitmap)
        return -1;
    // The mask covers the whole strip, so AddImages can cut it at the same offsets as the colours.
    HBITMAP mask = Bitmap::CreateMonochrome(bitmap->Width(), bitmap->Height());
    for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x)
            mask->SetPixel(x, y, bitmap->GetPixel(x, y) == maskColour ? RGB(255, 255, 255) : RGB(0, 0, 0));
    // A first of -1 means nothing was added, and the loop below is then skipped. In a list without
    // ILC_MASK the copies have no mask and keep their colours.
    int first = AddImages(bitmap, mask);
    // The list's copies show black where they are transparent, so that drawing through the mask works.
    for (size_t i = size_t(std::max(first, 0)); first >= 0 && i < m_images.size(); ++i)
        for (int y = 0; y < m_cy; ++y)
            for (int x = 0; x < m_cx; ++x)
                if (m_images[i].mask && m_images[i].mask->GetPixel(x, y) != 0)
                    m_images[i].colour->SetPixel(x, y, RGB(0, 0, 0));
    return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF maskColour)
{
    return bitmap ? Add(bitmap->GetSafeHandle(), maskColour) : -1;
}

BOOL CImageList::Remove(int index)
{
    // An index of -1 empties the list but leaves it created, ready for more images. Removing a
    // single image moves the later ones down by one index.
    if (index == -1) {
        m_images.clear();
        return TRUE;
    }
    if (index < 0 || index >= int(m_images.size()))
        return FALSE;
    m_images.erase(m_images.begin() + index);
    return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int index, POINT pt, UINT style) const
{
    if (!dc || index < 0 || index >= int(m_images.size()))
        return FALSE;
    const Image& image = m_images[size_t(index)];
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap holder;
    // A monochrome bitmap is blitted in the target's text and background colours, so these must be
    // black and white for the mask to work. The caller's colours are put back at the end.
    COLORREF text = dc->SetTextColor(RGB(0, 0, 0));
    COLORREF back = dc->SetBkColor(RGB(255, 255, 255));
    if (image.mask) {
        holder.Attach(image.mask);
        source.SelectObject(&holder);
        // SRCAND blackens the target where the mask is black and keeps it where the mask is white.
        // The SRCPAINT below then ORs the colours in, and black pixels under the white mask leave
        // the target unchanged.
        dc->BitBlt(pt.x, pt.y, m_cx, m_cy, &source, 0, 0, (style & ILD_MASK) ? SRCCOPY : SRCAND);
    }
    if (!(style & ILD_MASK)) {
        CBitmap colour;
        colour.Attach(image.colour);
        source.SelectObject(&colour);
        dc->BitBlt(pt.x, pt.y, m_cx, m_cy, &source, 0, 0, image.mask ? SRCPAINT : SRCCOPY);
    }
    dc->SetTextColor(text);
    dc->SetBkColor(back);
    return TRUE;
}

BOOL CImageList::BeginDrag(int index, CPoint hotSpot)
{
    DragState& drag = Drag();
    if (drag.dragging || index < 0 || index >= int(m_images.size()))
        return FALSE;
    // Nothing is shown yet: the window waits for DragEnter, which supplies the position.
    drag = DragState { true, m_images[size_t(index)].colour, m_images[size_t(index)].mask, hotSpot, {}, nullptr };
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* lock, CPoint point)
{
    DragState& drag = Drag();
    if (!drag.dragging)
        return FALSE;
    // With no lock window the rectangle stays zero, so the point is taken as screen coordinates.
    RECT rc {};
    if (lock)
        lock->GetWindowRect(&rc);
    drag.origin = POINT { rc.left, rc.top };
    if (!::IsWindow(drag.window))
        drag.window = MakeDragWindow();
    // The window is moved before it is shown, so it doesn't flash at its previous place.
    PlaceDragWindow(point);
    ::ShowWindow(drag.window, SW_SHOWNA);
    ::UpdateWindow(drag.window);
    return TRUE;
}

BOOL CImageList::DragMove(CPoint point)
{
    if (!Drag().dragging)
        return FALSE;
    PlaceDragWindow(point);
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*)
{
    DragState& drag = Drag();
    if (!drag.dragging)
        return FALSE;
    // The drag itself goes on, and the window is kept for the next DragEnter.
    if (::IsWindow(drag.window))
        ::ShowWindow(drag.window, SW_HIDE);
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show)
{
    DragState& drag = Drag();
    if (!drag.dragging || !::IsWindow(drag.window))
        return FALSE;
    ::ShowWindow(drag.window, show ? SW_SHOWNA : SW_HIDE);
    return TRUE;
}

void CImageList::EndDrag()
{
    DragState& drag = Drag();
    // Harmless when no drag runs, since a null window fails the test. Resetting the state is what
    // lets BeginDrag succeed again.
    if (::IsWindow(drag.window))
        ::DestroyWindow(drag.window);
    drag = DragState {};
}
