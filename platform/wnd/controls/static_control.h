#pragma once
// The STATIC class: text (left, centred or right, wrapped unless SS_LEFTNOWORDWRAP or SS_SIMPLE), filled
// and framed rectangles and etched lines, with the colours and brush the parent gives through
// WM_CTLCOLORSTATIC. A static lets the mouse through to its parent unless it has SS_NOTIFY, which makes
// it send STN_CLICKED and STN_DBLCLK.

#include "platform/wnd/controls/control.h"

namespace wnd {

class StaticControl : public Control {
public:
    explicit StaticControl(HWND hwnd)
        : Control(hwnd)
    {
    }
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void Paint(CDC& dc) override;
    void OnMouse(UINT message, UINT keys, CPoint pt) override;
    void OnFocus(bool) override { }
    LRESULT DialogCode(const MSG*) const override { return DLGC_STATIC; }

private:
    void PaintText(CDC& dc);
};

} // namespace wnd
