#pragma once
// CTransWnd: the overlay of a drag on a simulated screen. A question opens it from its left-press slot
// when the press lies on the drag's source: the overlay freezes the picture under it, shades the rectangle
// between the drag's anchor and the pointer while the pointer moves, turns the pointer into a cross near
// the drop target, and on the left release hands itself to the question's done callback and deletes
// itself. The pointer is read with GetSimCursorPos, so a demonstration drives it with its virtual cursor;
// while a demonstration runs, the overlay makes the replayed moves carry the pressed button and go to
// the deepest window, which is the overlay.
//
//     auto* drag = new CTransWnd(frame);
//     drag->m_ptAnchor = CursorInStep();
//     drag->CreateOverlay({ 0, 0, 800, 600 });
//     drag->m_ptTarget = { 520, 340 };
//     drag->m_pfnDone = OnDropped;     // reads the pointer, tests it against the target, advances
//     drag->ShowWindow(SW_SHOW);
//
// It belongs to the question current when it is made until it ends itself, so a question deleted during
// the drag takes it along (and with it the demonstration's drag state).

#include "engine/engine_types.h"
#include "platform/wnd/cwnd.h"

class CFrameMgr;

class CTransWnd : public CWnd {
public:
    explicit CTransWnd(CWnd* stepWnd);
    ~CTransWnd() override;

    // Makes the overlay window at rect (client coordinates of the step window) over the step's picture
    // as it is now.
    BOOL CreateOverlay(const RECT& rect);

    CWnd* m_pStepWnd { nullptr };
    RECT m_rect {};
    HBITMAP m_hSnapshot; // the screen under the overlay when it was made
    HBITMAP m_hShaded; // the snapshot with the drag rectangle shaded, made anew at every move
    CPoint m_ptAnchor; // the drag's start, client coordinates of the overlay
    CPoint m_ptTarget; // the drop target, client coordinates of the overlay
    BOOL m_bNearTarget { FALSE }; // the cross cursor is on
    WndCallback m_pfnDone { nullptr };

    // How much of a shaded pixel's grey level is taken away (in 255ths).
    static constexpr int kShade = 51;
    // A pixel of the shaded rectangle: a grey of the pixel's own brightness, a fifth darker, so that the
    // rectangle reads as a darker grey over the picture.
    static COLORREF ShadedPixel(COLORREF pixel);

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

private:
    void Shade(CPoint pointer);
    void ClearDemoDragState();

    CFrameMgr* m_pQuestion { nullptr }; // the question it belongs to until it ends
    BOOL m_bDemoDragState { FALSE }; // it set the demonstration's drag state, which its end clears
};

// The target cursor rule of the drag overlays: the cross while the pointer (client coordinates) lies
// within 20 pixels of the target on both axes, bounds included, the arrow otherwise. The class cursor of
// the window is taken away at each change, so that the layer keeps the cursor set here as the pointer
// moves. nearTarget is the overlay's note of which cursor is on.
void FollowDropTarget(CWnd* overlay, POINT pointer, POINT target, BOOL& nearTarget);
// The overlays' answer to WM_SETCURSOR: their class cursor while they have one, else the cursor stays as
// they set it; the step window beneath never puts its own back.
BOOL SetOverlayCursor(CWnd* overlay);
