#pragma once
// CMenu_RecordMain: the menu bar of the simulated Sound Recorder window, four titles with their
// drop-downs, all pictures of the pack "gjl_lyj" named by number (btn_01, bk_02.jpg, btn_02_05). The
// titles are plain buttons sized to their pictures, one pixel apart; the drop-downs open 55 pixels apart
// whatever their widths. Resting on a title hides every drop-down and builds its own, shown only in menu
// mode; an item click closes the bar; resting on an item changes nothing. Deleting a bar clears the hook
// g_pfnGetMenu_RecordMain.

#include "shell/menu_table.h"

#include "platform/base/cstring.h"

class CMenu_RecordMain : public CMenuBarOf<CMenu_RecordMain> {
public:
    // Registers the bar with the current question and puts the titles side by side from (x, y).
    CMenu_RecordMain(CFrame* frame, int x, int y);

    static const MenuBarTable<CMenu_RecordMain> kTable;

    CString m_strFolder { "gjl_lyj" };

    MENU_TITLES(4, 01, 02, 03, 04);

    // Each drop-down follows its builder, which builds it hidden with its items and attaches it; the step
    // window's next layout places it. Called again, a builder makes a new panel and keeps that one; the
    // old one stays hidden.
    void BuildMenu01();
    MENU_PANEL(m_pPanel01, m_items01, m_pItem01_, 7);
    void BuildMenu02();
    MENU_PANEL(m_pPanel02, m_items02, m_pItem02_, 8);
    void BuildMenu03();
    MENU_PANEL(m_pPanel03, m_items03, m_pItem03_, 6);
    void BuildMenu04();
    MENU_PANEL(m_pPanel04, m_items04, m_pItem04_, 2);
};

using GetRecordMainMenu = CMenu_RecordMain* (*)();
extern GetRecordMainMenu g_pfnGetMenu_RecordMain;

// The default click of every item that opens nothing: closes the bar and leaves menu mode.
int CloseRecordMainMenu(CWnd* raiser);
// The hover of every item: changes nothing.
int OnRecordMainItemHover(CWnd* raiser);
