/*
 * An edit field with its own text and background colours that reports Enter and text changes to
 * slots.
 */
#include "engine/controls/edit_ex.h"

#include "engine/controls/sim_font.h"

CEditEx::CEditEx() { RegisterWithCurrentQuestion(this); }

int CEditEx::OnCreate(LPCREATESTRUCT create)
{
    if (CEdit::OnCreate(create) == -1)
        return -1;
    UseSimFont(this);
    return 0;
}

void CEditEx::OnChar(UINT ch, UINT, UINT)
{
    // With a slot set, Enter is consumed here and the control never sees it; without one it is
    // handled like other characters.
    if (ch == '\r' && m_pfnEnter) {
        m_pfnEnter(this);
        return;
    }
    Default();
}

BOOL CEditEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND) {
        switch (HIWORD(wParam)) {
        case EN_CHANGE:
            CallSlot(m_pfnChange, this);
            return TRUE;
        // Marked as handled with no action, which keeps them from the parent.
        case EN_KILLFOCUS:
        case EN_UPDATE:
            return TRUE;
        default:
            break;
        }
    }
    // A read-only or disabled edit asks with WM_CTLCOLORSTATIC instead of WM_CTLCOLOREDIT; the
    // range takes in both.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        m_brush.CreateSolidBrush(m_crBackground);
        auto* dc = reinterpret_cast<CDC*>(wParam);
        dc->SetBkColor(m_crBackground);
        dc->SetTextColor(m_crText);
        *result = reinterpret_cast<LRESULT>(&m_brush);
        return TRUE;
    }
    return CEdit::OnChildNotify(message, wParam, lParam, result);
}
