#pragma once
// CTransCycleWnd: the click ring of a demonstration, a small square child of the step window centred on
// a replayed click. It keeps the screen picture under it from when it was made and, on each
// WM_DEMO_RING_SHOW, puts that picture back and draws red circles on it: a thick one of radius 5, and
// with any other radius n a thin one of radius n around it. WM_DEMO_RING_HIDE ends it: it hides,
// destroys and deletes itself. The main window makes and ends it for the replay thread.
//
// It belongs to the question current when it is made until it ends itself, so a question deleted while
// a ring is up takes the ring along.

#include "platform/wnd/cwnd.h"

class CFrameMgr;

class CTransCycleWnd : public CWnd {
public:
    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr int kInnerRadius = 5;

    CTransCycleWnd();
    ~CTransCycleWnd() override;

    // Makes the ring window, 2r x 2r around m_ptCentre in parent's client area, on top of its siblings.
    virtual BOOL Create(CWnd* parent);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CPoint m_ptCentre { 300, 400 }; // client coordinates of the parent
    int m_nRadius { 0 }; // half the window's side
    CDC m_dcSnapshot; // the screen square under the ring when it was made
    CWnd* m_pParent { nullptr };

private:
    void Draw(int radius);
    void ReleaseSnapshot();

    CBitmap m_snapshot;
    CBitmap m_picture; // the snapshot with the circles, as shown
    CBitmap* m_pOldBitmap { nullptr };
    CFrameMgr* m_pQuestion { nullptr };
};
