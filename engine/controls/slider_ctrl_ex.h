#pragma once
// CSliderCtrlEx: a live slider on a simulated screen. Letting go of it reaches m_pfnRelease; its moves
// reach the parent step window as scroll messages. A scroll message sent to the slider window itself
// reaches m_pfnScroll.

#include "engine/engine_types.h"
#include "platform/wnd/controls/ccontrols.h"

class CSliderCtrlEx : public CSliderCtrl {
public:
    CSliderCtrlEx();

    WndCallback m_pfnRelease { nullptr };
    WndCallback m_pfnScroll { nullptr };

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
};
