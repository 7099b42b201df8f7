/*
 * Turns each arrow notification of a spin button into a callback followed by a rewrite of the
 * buddy's text, so the number lives in that text and is parsed afresh at every step.
 */
#include "engine/controls/spin_button_ctrl_ex.h"

#include "engine/controls/sim_font.h"

#include <cstdlib>

CSpinButtonCtrlEx::CSpinButtonCtrlEx() { RegisterWithCurrentQuestion(this); }

int CSpinButtonCtrlEx::OnCreate(LPCREATESTRUCT create)
{
    if (CSpinButtonCtrl::OnCreate(create) == -1)
        return -1;
    UseSimFont(this);
    return 0;
}

BOOL CSpinButtonCtrlEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != UDN_DELTAPOS)
        return CSpinButtonCtrl::OnChildNotify(message, wParam, lParam, result);
    CallSlot(m_pfnDelta, this);
    StepBuddy(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
    *result = 0;
    return TRUE;
}

void CSpinButtonCtrlEx::StepBuddy(int delta)
{
    CWnd* buddy = GetBuddy();
    if (!buddy || delta < -1 || delta > 1)
        return;
    CString text;
    buddy->GetWindowText(text);
    if (text.IsEmpty())
        return;
    // Parsing stops at the first character that is not part of a decimal number: "12 pt" with
    // delta -1 becomes "11" under the default format, and text without a leading number counts as
    // 0.
    int value = int(std::strtol(text.GetString(), nullptr, 10)) + delta;
    text.Format(m_strFormat.GetString(), value);
    buddy->SetWindowText(text);
}
