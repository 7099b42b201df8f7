#pragma once
// CTransMouseWnd: the fake mouse pointer of a demonstration, a small top-most pop-up cut to the shape of
// an arrow and painted with the learner folder's "images\mouse.bmp", which the main window moves to the
// replay's virtual cursor. It never takes the keyboard from the screen it points at. WM_DEMO_POINTER_HIDE
// ends it (it hides, destroys and deletes itself); Esc, when it has the keyboard, stops the
// demonstration.
//
// It belongs to the question current when it is made until it ends itself, so a question deleted while
// the pointer shows takes it along.

#include "platform/gfx/gdi_objects.h"
#include "platform/wnd/cdialog.h"

class CFrameMgr;

class CTransMouseWnd : public CDialog {
public:
    static constexpr UINT IDD = 130;
    static constexpr int kWidth = 14;
    static constexpr int kHeight = 21;

    CTransMouseWnd();

    // Makes the pointer window owned by parent (the step window), shown at m_ptPos above every window.
    virtual BOOL Create(CWnd* parent);
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CPoint m_ptPos { 300, 400 }; // screen coordinates
    CBitmap m_bmpPointer;
    CWnd* m_pParent { nullptr };

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    CFrameMgr* m_pQuestion { nullptr };
};
