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

    // Each builds its panel hidden with its items and attaches it; the step window's next layout places
    // it. Called again, it makes a new panel and keeps that one; the old one stays hidden.
    void BuildMenu01();
    void BuildMenu02();
    void BuildMenu03();
    void BuildMenu04();

    // Hides the panels of the bar the hook gives; titles and menu mode stay as they are.

    static const MenuBarTable<CMenu_RecordMain> kTable;

    CString m_strFolder { "gjl_lyj" };

    CBkDialog* m_pPanel01 { nullptr };
    CBkDialog* m_pPanel02 { nullptr };
    CBkDialog* m_pPanel03 { nullptr };
    CBkDialog* m_pPanel04 { nullptr };

    CButtonST* m_titles[4] {};
    CButtonST*& m_pTitle01 { m_titles[0] };
    CButtonST*& m_pTitle02 { m_titles[1] };
    CButtonST*& m_pTitle03 { m_titles[2] };
    CButtonST*& m_pTitle04 { m_titles[3] };

    CButtonST* m_items01[7] {};
    CButtonST*& m_pItem01_01 { m_items01[0] };
    CButtonST*& m_pItem01_02 { m_items01[1] };
    CButtonST*& m_pItem01_03 { m_items01[2] };
    CButtonST*& m_pItem01_04 { m_items01[3] };
    CButtonST*& m_pItem01_05 { m_items01[4] };
    CButtonST*& m_pItem01_06 { m_items01[5] };
    CButtonST*& m_pItem01_07 { m_items01[6] };

    CButtonST* m_items02[8] {};
    CButtonST*& m_pItem02_01 { m_items02[0] };
    CButtonST*& m_pItem02_02 { m_items02[1] };
    CButtonST*& m_pItem02_03 { m_items02[2] };
    CButtonST*& m_pItem02_04 { m_items02[3] };
    CButtonST*& m_pItem02_05 { m_items02[4] };
    CButtonST*& m_pItem02_06 { m_items02[5] };
    CButtonST*& m_pItem02_07 { m_items02[6] };
    CButtonST*& m_pItem02_08 { m_items02[7] };

    CButtonST* m_items03[6] {};
    CButtonST*& m_pItem03_01 { m_items03[0] };
    CButtonST*& m_pItem03_02 { m_items03[1] };
    CButtonST*& m_pItem03_03 { m_items03[2] };
    CButtonST*& m_pItem03_04 { m_items03[3] };
    CButtonST*& m_pItem03_05 { m_items03[4] };
    CButtonST*& m_pItem03_06 { m_items03[5] };

    CButtonST* m_items04[2] {};
    CButtonST*& m_pItem04_01 { m_items04[0] };
    CButtonST*& m_pItem04_02 { m_items04[1] };
};

using GetRecordMainMenu = CMenu_RecordMain* (*)();
extern GetRecordMainMenu g_pfnGetMenu_RecordMain;

// The default click of every item that opens nothing: closes the bar and leaves menu mode.
int CloseRecordMainMenu(CWnd* raiser);
// The hover of every item: changes nothing.
int OnRecordMainItemHover(CWnd* raiser);
