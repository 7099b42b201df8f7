#pragma once
// CEditEx: a live text field on a simulated screen, black on white. Every change of its text reaches
// m_pfnChange; a typed Enter reaches m_pfnEnter instead of the field, when that slot is set (on a step
// window the step's key filter takes Enter first, so it comes to the question's key callback instead).

#include "engine/engine_types.h"
#include "platform/wnd/controls/ccontrols.h"

class CEditEx : public CEdit {
public:
    CEditEx();

    WndCallback m_pfnChange { nullptr };
    WndCallback m_pfnEnter { nullptr };
    COLORREF m_crText { RGB(0, 0, 0) };
    COLORREF m_crBackground { RGB(255, 255, 255) };
    CBrush m_brush;

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
