// CStudioDlg: the demonstration's messages and the hot key that stops a demonstration (the end of a
// demonstration is the players', question_players.cpp). A demonstration's ring, pointer, step switches and typed texts
// are the display's (engine/demo_display.h); the replay thread reaches them only through these messages.

#include "ui/main/studio_dlg.h"

#include "engine/engine_types.h"
#include "state/globals.h"

BOOL CStudioDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The demonstration's messages go to the display's one dispatcher, the path its tests take.
    if (m_demoDisplay.Dispatch(message, wParam, lParam, result))
        return TRUE;
    return CDHtmlDialog::OnWndMsg(message, wParam, lParam, result);
}

void CStudioDlg::MapDemoMessages()
{
    MapMessage(WM_HOTKEY, [this](WPARAM wParam, LPARAM lParam) { return OnHotKey(wParam, lParam); });
    MapMessage(WM_QUESTION_DONE, [this](WPARAM wParam, LPARAM lParam) { return OnQuestionDone(wParam, lParam); });
}

LRESULT CStudioDlg::OnHotKey(WPARAM, LPARAM lParam)
{
    // F11 is the only key the window registers: it stops a demonstration after its current command.
    if (HIWORD(UINT_PTR(lParam)) == VK_F11)
        g_bDemoMode = 0;
    return 0;
}
