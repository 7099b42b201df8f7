#pragma once
// The BUTTON class: push and default push buttons, check boxes (two and three states, automatic or not),
// radio buttons (automatic ones clear the others of their group: the siblings from the nearest one with
// WS_GROUP, in creation order, up to the next one with WS_GROUP), group boxes and owner-drawn buttons
// (WM_DRAWITEM to the parent with the item state). A press captures the mouse and shows the button
// pushed while the pointer is on it; the release on it clicks: an automatic button changes its check
// first, then the parent gets BN_CLICKED. A double click is a second press. Space holds the button down
// with the mouse captured, as a press does; BM_CLICK sends the button a press and a release.

#include "platform/wnd/controls/control.h"

namespace wnd {

class Button : public Control {
public:
    explicit Button(HWND hwnd)
        : Control(hwnd)
    {
    }
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void Paint(CDC& dc) override;
    void OnMouse(UINT message, UINT keys, CPoint pt) override;
    bool OnKey(UINT message, UINT vk, LPARAM flags) override;
    void OnFocus(bool gained) override;
    void OnCaptureLost() override;
    LRESULT DialogCode(const MSG* msg) const override;

private:
    DWORD Type() const { return Style() & BS_TYPEMASK; }
    bool IsCheckType() const;
    bool IsRadioType() const;
    void SetPushed(bool pushed);
    void SetCheck(WPARAM check);
    // The click of a release on the button: the automatic check change, then BN_CLICKED.
    void Click();
    void UncheckOthersInGroup();
    void PaintPushButton(CDC& dc);
    void PaintCheckOrRadio(CDC& dc);
    void PaintGroupBox(CDC& dc);
    void PaintOwnerDrawn(CDC& dc);

    WPARAM m_check { BST_UNCHECKED };
    bool m_pushed { false };
    bool m_tracking { false };
    bool m_spaceDown { false };
    bool m_hot { false };
};

} // namespace wnd
