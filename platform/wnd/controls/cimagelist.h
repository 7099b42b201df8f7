#pragma once
// CImageList: images of one size kept by the list (copies of the bitmaps given), each with a mask whose
// white pixels are transparent, drawn on a device context or dragged over the screen. A drag shows the
// image in a top-level window of its own that lets the mouse through; one drag runs at a time.

#include "platform/wnd/cwnd.h"

#include <vector>

class CImageList {
public:
    CImageList() = default;
    ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Images of cx x cy pixels; ILC_MASK keeps masks. The initial count and growth are only hints.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    int GetImageCount() const { return int(m_images.size()); }
    SIZE GetImageSize() const { return SIZE { m_cx, m_cy }; }
    // Adds the images side by side in bitmap (as many as its width holds) with their mask, which may be
    // empty; the index of the first, or -1.
    int Add(const HBITMAP& bitmap, const HBITMAP& mask);
    int Add(CBitmap* bitmap, CBitmap* mask);
    // Adds the images with the pixels of maskColour transparent (black in the list's copy).
    int Add(const HBITMAP& bitmap, COLORREF maskColour);
    int Add(CBitmap* bitmap, COLORREF maskColour);
    BOOL Remove(int index);
    // ILD_NORMAL and ILD_TRANSPARENT draw the image through its mask; ILD_MASK draws the mask.
    BOOL Draw(CDC* dc, int index, POINT pt, UINT style) const;

    // Starts a drag of an image; hotSpot is the point of the image that follows the pointer.
    BOOL BeginDrag(int index, CPoint hotSpot);
    // Shows the drag image at a point of lock's window rectangle (its top-left corner is (0, 0); the
    // screen's for nullptr).
    static BOOL DragEnter(CWnd* lock, CPoint point);
    static BOOL DragMove(CPoint point);
    static BOOL DragLeave(CWnd* lock);
    static BOOL DragShowNolock(BOOL show);
    static void EndDrag();

private:
    struct Image {
        HBITMAP colour;
        HBITMAP mask;
    };

    int AddImages(const HBITMAP& bitmap, const HBITMAP& mask);

    std::vector<Image> m_images;
    int m_cx { 0 };
    int m_cy { 0 };
    UINT m_flags { 0 };
    bool m_created { false };
};
