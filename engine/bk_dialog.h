#pragma once
// CBkDialog: the dialog every simulated screen is painted on. It shows a screenshot (the background) and
// optionally a second picture over it, draws the step's focus figures while the blink phase is on, makes
// its hot-spot buttons blink with it, and keeps two lists of windows attached to it that it moves into
// place. It carries the step slots the step window calls, and its keyboard filter keeps Enter and Esc
// from closing a simulated screen while every key press reaches the current question's key callback.
//
// A background dialog belongs to the question current when it is made; the bitmaps it shows belong to
// the question's image store (they are shared, so a replaced one is simply let go).

#include "engine/engine_types.h"
#include "platform/wnd/cdialog.h"

#include <vector>

class CButtonST;
class CFigure;

// One window attached to a background dialog, with its position or offset.
class CPopupInfo : public CObject {
public:
    CPopupInfo(int x, int y, CWnd* wnd);

    int m_x { 0 };
    int m_y { 0 };
    CWnd* m_pWnd { nullptr };
};

class CBkDialog : public CDialog {
public:
    // Modeless, without a template yet: the creator calls Create(template id, parent). The parent given
    // here is not used.
    explicit CBkDialog(CWnd* parent = nullptr);
    CBkDialog(UINT templateId, CWnd* parent);

    // The screenshot; x and y are accepted and not used (the background is drawn at the origin).
    void SetBackground(HBITMAP bitmap, BOOL autoDelete, BOOL repaint, int x = 0, int y = 0);
    void SetSecondImage(HBITMAP bitmap, int x, int y, BOOL repaint);
    // The window takes the background's size, keeping its position and coming to the top of its
    // siblings; nothing without a background.
    void SizeToBackground();

    // Windows placed at an absolute position, and windows placed at an offset from the dialog's window
    // rectangle. Nothing moves before LayoutChildren.
    void AddPopupWindow(CWnd* wnd, int x, int y);
    void AddChildWindow(CWnd* wnd, int dx, int dy);
    void AddAttachedWindow(BOOL relative, CWnd* wnd, int x, int y);
    // Moves the relative windows to the dialog's screen corner plus their offset, then the absolute ones
    // to their position; the coordinates go to each window as they are. Returns the number of absolute
    // records.
    int LayoutChildren();

    virtual int DrawFigures(CDC* dc);
    // One tick of the blink timer: the phase turns over, rectangle figures are repainted and the listed
    // buttons take the new phase.
    void BlinkTick();

    BOOL PreTranslateMessage(MSG* msg) override;
    void DoDataExchange(CDataExchange*) override { }

    HBITMAP m_hBackground;
    SIZE m_sizeBackground {};
    POINT m_ptBackground {};
    BOOL m_bAutoDelete { FALSE };
    HBITMAP m_hSecondImage;
    SIZE m_sizeSecondImage {};
    POINT m_ptSecondImage {};
    BOOL m_bBlinkOn { FALSE };
    std::vector<CWnd*> m_controls; // filled by the creators, never read here
    std::vector<CPopupInfo*> m_popupWnds;
    std::vector<CPopupInfo*> m_childWnds;
    std::vector<CFigure*> m_figures;
    std::vector<CButtonST*> m_blinkCtrls;

    // The step slots: filled by question steps, called only by the step window.
    WndCallback m_pfnStepRDown { nullptr };
    WndCallback m_pfnStepRUp { nullptr };
    WndCallback m_pfnStepLDown { nullptr };
    WndCallback m_pfnStepLUp { nullptr };
    WndCallback m_pfnStepDblClk { nullptr };
    WndCallback m_pfnStepMultiClick { nullptr };
    WndCallback m_pfnStepMove { nullptr };
    WndCallback m_pfnStepHScroll { nullptr };
    WndCallback m_pfnStepVScroll { nullptr };

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    // The background drawn at the origin covers the client area: the window layer need not clear a
    // surface for it, nor keep one while it is hidden.
    void UpdateOpaquePainting();
    // A screen with nothing lit over it is shown from the screen's own pixels, without a copy.
    void PaintAsScreenWhenAlone();
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnTimer(UINT_PTR id) override;
};
