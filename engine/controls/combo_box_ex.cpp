/*
 * A combo box that puts the simulation's font on itself and its inner windows, then turns three of
 * its notifications into slot calls.
 */
#include "engine/controls/combo_box_ex.h"

#include "engine/controls/sim_font.h"

CComboBox_Ex::CComboBox_Ex() { RegisterWithCurrentQuestion(this); }

int CComboBox_Ex::OnCreate(LPCREATESTRUCT create)
{
    if (CComboBox::OnCreate(create) == -1)
        return -1;
    UseSimFont(this);
    COMBOBOXINFO info;
    // The edit field and the drop-down list are windows of their own, so each is sent the font
    // directly; a null handle is a part to skip.
    if (g_pSimFont && GetComboBoxInfo(&info)) {
        for (HWND part : { info.hwndItem, info.hwndList })
            if (part)
                ::SendMessage(part, WM_SETFONT, WPARAM(g_pSimFont), TRUE);
    }
    return 0;
}

BOOL CComboBox_Ex::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND) {
        switch (HIWORD(wParam)) {
        case CBN_EDITCHANGE:
            CallSlot(m_pfnEditChange, this);
            return TRUE;
        case CBN_SELCHANGE:
            CallSlot(m_pfnSelChange, this);
            return TRUE;
        case CBN_SELENDOK:
            CallSlot(m_pfnSelEndOk, this);
            return TRUE;
        // Others, such as CBN_DROPDOWN, go on to the base class.
        default:
            break;
        }
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}
