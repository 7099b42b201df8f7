#pragma once
// CScrollBarEx: a live scroll bar on a simulated screen that moves its own position on each scroll
// notification and then reports it, while it is shown. Arrows and page clicks move by 1 and 6 and stop
// one short of the scroll limit; only dragging the thumb reaches the limit itself.

#include "engine/engine_types.h"
#include "platform/wnd/controls/ccontrols.h"

class CScrollBarEx : public CScrollBar {
public:
    static constexpr int kPage = 6;

    CScrollBarEx();

    // The position a scroll request gives from pos, with limit the bar's scroll limit.
    static int NextPosition(UINT code, int pos, int thumb, int limit);

    WndCallback m_pfnHScroll { nullptr };
    WndCallback m_pfnVScroll { nullptr };

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
