#pragma once
// The SCROLLBAR class (a scroll-bar control; SBS_VERT or horizontal). It keeps a range, a page and a
// position, and tells its parent what the user asks with WM_VSCROLL or WM_HSCROLL: SB_LINEUP and
// SB_LINEDOWN from the arrows, SB_PAGEUP and SB_PAGEDOWN from the areas beside the thumb (both repeated
// while held), SB_THUMBTRACK from the press on the thumb and while it is dragged (back at its start while
// the pointer is well off the bar) and SB_THUMBPOSITION where it is let go,
// SB_TOP and SB_BOTTOM from Home and End, and SB_ENDSCROLL when the mouse button or key is released. A
// vertical bar sends SB_LINEUP or SB_LINEDOWN for each line a wheel turn scrolls, then SB_ENDSCROLL. From
// the press to the release the bar's mouse messages go to it alone, as in a modal loop of its own. The
// bar moves its thumb only when told (SBM_SETPOS, SetScrollPos), except while the thumb is dragged.
// SBS_LEFTALIGN / SBS_RIGHTALIGN (SBS_TOPALIGN / SBS_BOTTOMALIGN) give the bar the system's thickness
// against that edge of the rectangle it was made with.

#include "platform/wnd/controls/control.h"

namespace wnd {

class ScrollBar : public Control {
public:
    explicit ScrollBar(HWND hwnd)
        : Control(hwnd)
    {
    }
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void Paint(CDC& dc) override;
    void OnMouse(UINT message, UINT keys, CPoint pt) override;
    bool OnKey(UINT message, UINT vk, LPARAM flags) override;
    void OnTimer(UINT_PTR id) override;
    void OnCaptureLost() override;
    void OnFocus(bool) override { }
    LRESULT DialogCode(const MSG*) const override { return DLGC_WANTARROWS; }

private:
    enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };
    struct Geometry {
        int length { 0 };
        int arrow { 0 };
        int thumbStart { 0 };
        int thumbLength { 0 };
    };

    bool IsVertical() const { return (Style() & SBS_VERT) != 0; }
    int MaxPos() const;
    Geometry Measure(int pos) const;
    Part PartAt(CPoint pt) const;
    int Along(CPoint pt) const { return IsVertical() ? pt.y : pt.x; }
    RECT PartRect(const Geometry& g, Part part) const;
    int SetPos(int pos, bool redraw);
    void SetRange(int minPos, int maxPos, bool redraw);
    void Send(WORD code, int pos = 0) const;
    bool IsNearBar(CPoint pt) const;
    // The position the dragged thumb takes with the pointer at pt.
    int TrackPosAt(CPoint pt) const;
    // The scroll code of a part pressed, sent again while it is held.
    void Repeat();
    void AlignToEdge();
    void StopTracking() const;

    // A new scroll-bar control has an empty range.
    int m_min { 0 };
    int m_max { 0 };
    UINT m_page { 0 };
    int m_pos { 0 };
    int m_trackPos { 0 };
    Part m_pressed { Part::None };
    bool m_pressedInside { false };
    int m_grabOffset { 0 };
    bool m_keyScrolling { false };
};

} // namespace wnd
