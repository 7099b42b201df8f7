#pragma once
// CSpinButtonCtrlEx: a live spin button on a simulated screen. Each arrow step first reaches m_pfnDelta
// (which still sees the old buddy text), then the buddy's number moves by one in that direction and is
// written back with m_strFormat; an empty buddy text and the accelerated steps are left alone.

#include "engine/engine_types.h"
#include "platform/base/cstring.h"
#include "platform/wnd/controls/ccontrols.h"

class CSpinButtonCtrlEx : public CSpinButtonCtrl {
public:
    CSpinButtonCtrlEx();

    WndCallback m_pfnDelta { nullptr };
    CString m_strFormat { "%d" };

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void StepBuddy(int delta);
};
