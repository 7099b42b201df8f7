#pragma once
// CTwoDraw: the overlay of a drawing drag (a line or a shape pulled out in the simulated Paint program).
// It freezes the step's picture under it; at every pointer move it puts the frozen picture back and lets
// the question's draw callback draw the feedback on it (a line from m_ptStart to the pointer, say); it
// turns the pointer into a cross near the drop target, and on the left release hands itself to the
// question's done callback and deletes itself. Pressing and releasing the left button on it keep the
// demonstration's drag state, in and outside a demonstration.
//
//     auto* draw = new CTwoDraw;
//     draw->m_ptStart = CursorInStep();
//     draw->Create(frame);
//     draw->m_pfnDraw = DrawLine;      // void DrawLine(CDC* dc)
//     draw->m_ptTarget = { 400, 300 };
//     draw->m_pfnDone = OnDrawn;
//     draw->ShowWindow(SW_SHOW);
//
// It belongs to the question current when it is made until it ends itself.

#include "engine/engine_types.h"
#include "platform/wnd/cwnd.h"

class CFrameMgr;

using DrawCallback = void (*)(CDC* dc);

class CTwoDraw : public CWnd {
public:
    // The simulated screen the overlay covers.
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    CTwoDraw();
    ~CTwoDraw() override;

    // Makes the overlay window over the whole simulated screen of parent (the step window).
    virtual BOOL Create(CWnd* parent);

    DrawCallback m_pfnDraw { nullptr };
    WndCallback m_pfnDone { nullptr };
    CPoint m_ptStart; // for the question's draw callback; the overlay does not read it
    CPoint m_ptTarget;
    BOOL m_bNearTarget { FALSE };
    CDC m_dcSnapshot; // holds the picture under the overlay
    CWnd* m_pParent { nullptr };

protected:
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

private:
    void ReleaseSnapshot();

    CBitmap m_snapshot;
    CBitmap* m_pOldBitmap { nullptr };
    CFrameMgr* m_pQuestion { nullptr };
    BOOL m_bPressed { FALSE }; // pressed and not yet released: its end clears the drag state
};
