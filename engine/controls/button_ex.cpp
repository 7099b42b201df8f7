/*
 * A check box or radio button that takes the simulation's font at creation and passes its click to
 * a slot.
 */
#include "engine/controls/button_ex.h"

#include "engine/controls/sim_font.h"

CButtonEx::CButtonEx() { RegisterWithCurrentQuestion(this); }

int CButtonEx::OnCreate(LPCREATESTRUCT create)
{
    if (CButton::OnCreate(create) == -1)
        return -1;
    UseSimFont(this);
    return 0;
}

BOOL CButtonEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        CallSlot(m_pfnClick, this);
        // Handled whatever the slot did, so the parent does not hear this click.
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}
