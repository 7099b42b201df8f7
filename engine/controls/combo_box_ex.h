#pragma once
// CComboBox_Ex: a live drop-down list on a simulated screen. Typing in its field, a change of the
// selection and a confirmed choice reach their slots.

#include "engine/engine_types.h"
#include "platform/wnd/controls/ccontrols.h"

class CComboBox_Ex : public CComboBox {
public:
    CComboBox_Ex();

    WndCallback m_pfnEditChange { nullptr };
    WndCallback m_pfnSelChange { nullptr };
    WndCallback m_pfnSelEndOk { nullptr };

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
