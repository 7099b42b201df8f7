/*
 * Creates a folder menu bar and the rows that use it; the global hook set here is how the bar is
 * found again later.
 */
#include "questions/s05/folder_window_step.h"

CMenu_FolderMain* MakeFolderBar(CFrame* frame, int x, int y, GetFolderMainMenu hook)
{
    auto* bar = new CMenu_FolderMain(frame, x, y);
    g_pfnGetMenu_FolderMain = hook;
    return bar;
}

Rule FolderBarItem(CFrame* frame, CButtonST* title, CButtonST* item, Lead lead)
{
    frame->m_blinkCtrls.insert(frame->m_blinkCtrls.end(), { item, title });
    return { .on = On::Click, .control = item, .through = { title }, .closes = CloseFolderMainMenu, .lead = lead };
}

Rule FolderBarClosesOnPress() { return { .on = On::Press, .closes = CloseFolderMainMenu }; }

int HideFolderDropDowns(CWnd*)
{
    // With no hook set, or a hook that returns null, there is nothing to hide.
    if (CMenu_FolderMain* bar = g_pfnGetMenu_FolderMain ? g_pfnGetMenu_FolderMain() : nullptr)
        bar->CloseAll();
    return 0;
}
