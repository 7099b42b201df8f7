#pragma once
// CButtonEx: a live check box or radio button on a simulated screen, sized to its box (the label is part
// of the screenshot). The click reaches m_pfnClick after an automatic box has changed its state.

#include "engine/engine_types.h"
#include "platform/wnd/controls/ccontrols.h"

class CButtonEx : public CButton {
public:
    CButtonEx();

    WndCallback m_pfnClick { nullptr };

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
