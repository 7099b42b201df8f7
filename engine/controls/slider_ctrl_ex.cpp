/*
 * Connects a slider's notifications and scroll messages to callback slots, after enrolling it with
 * the question current at construction and giving it the shared font once its window exists.
 */
#include "engine/controls/slider_ctrl_ex.h"

#include "engine/controls/sim_font.h"

CSliderCtrlEx::CSliderCtrlEx() { RegisterWithCurrentQuestion(this); }

int CSliderCtrlEx::OnCreate(LPCREATESTRUCT create)
{
    if (CSliderCtrl::OnCreate(create) == -1)
        return -1;
    UseSimFont(this);
    return 0;
}

BOOL CSliderCtrlEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_NOTIFY) {
        UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (code == NM_RELEASEDCAPTURE) {
            CallSlot(m_pfnRelease, this);
            *result = 0;
            return TRUE;
        }
        // Answered without calling a slot, so m_pfnRelease runs when the thumb is let go and not
        // during the drag.
        if (code == TRBN_THUMBPOSCHANGING) {
            *result = 0;
            return TRUE;
        }
    }
    return CSliderCtrl::OnChildNotify(message, wParam, lParam, result);
}

void CSliderCtrlEx::OnHScroll(UINT, UINT, CWnd*)
{
    CallSlot(m_pfnScroll, this);
    Default();
}

void CSliderCtrlEx::OnVScroll(UINT, UINT, CWnd*)
{
    CallSlot(m_pfnScroll, this);
    Default();
}
