#pragma once
// CButtonST: the hot-spot of the simulated screens, an owner-drawn flat image button over a part of a
// screenshot. At rest it shows its "out" image, while the pointer is over it or it is pressed its "in"
// image; in check mode it shows "in" while checked. It reports hovering, presses and releases to plain
// slots, can carry a tooltip, and draws a blinking frame while its step's hint marks it.
//
// The pixels of colour 0xFFEEFF in its images are transparent. The button never changes the bitmaps it is
// given: it keeps its own copies with those pixels black and a mask of them, so one bitmap can serve many
// buttons and a background at once.

#include "engine/engine_types.h"
#include "platform/wnd/controls/ccontrols.h"

class CButtonST : public CButton {
public:
    static constexpr COLORREF kTransparent = RGB(0xFF, 0xEE, 0xFF);

    // Registers the button with the current question, if there is one.
    CButtonST();

    // in: hover and pressed image; out: the image at rest (in serves every state without it). The
    // colours are not used. 0, or 1 when an image has no size, 2 when a mask cannot be made; on failure
    // the button keeps no image.
    int SetBitmaps(HBITMAP in, COLORREF inColour, HBITMAP out, COLORREF outColour);
    // The size of the "in" image, position kept, on top of the siblings.
    void SizeToContent();
    void SetTooltipText(const char* text, BOOL activate = TRUE);
    // Check mode only: the check state (1 for any non-zero check); 0.
    int SetCheck(int check, BOOL repaint = TRUE);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void PaintBackground(CDC* dc, const RECT& rc);
    virtual void PaintBorder(CDC* dc, const RECT& rc, bool pressed);

    WndCallback m_pfnHover { nullptr }; // the pointer rests on the button (once per entry)
    WndCallback m_pfnLDown { nullptr }; // left press, before the button's own handling
    WndCallback m_pfnRButton { nullptr }; // right press, and again at its release
    WndCallback m_pfnDblClk { nullptr }; // left double click
    WndCallback m_pfnLUp { nullptr }; // left release
    WndCallback m_pfnLeave { nullptr }; // the pointer left the button
    BOOL m_bBlink { FALSE };
    COLORREF m_crBlink { RGB(255, 0, 0) };
    BOOL m_bHover { FALSE };
    BOOL m_bCheckMode { FALSE };
    int m_nCheckState { 0 };
    BOOL m_bDefaultButton { FALSE };
    int m_nButtonType { 31 };

    struct Image {
        HBITMAP bitmap; // the button's copy, transparent where the image has the transparent colour
        int width { 0 };
        int height { 0 };
        COLORREF transparent { kTransparent };
    };
    Image m_images[2]; // 0: in, 1: out
    CToolTipCtrl m_toolTip;

protected:
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseHover(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnKillFocus(CWnd* next) override;
    void OnCancelMode() override;
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
    UINT OnGetDlgCode() override;
    void OnDestroy() override;

private:
    void FreeImages();
    static int MakeImage(Image& slot, const HBITMAP& source);
    void CancelHover();
    void Repaint();
    void CreateToolTip();
};
