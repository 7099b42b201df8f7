#pragma once
// CTbXPSMenu: the simulated Start button and Start menu on a step window: the two-column main panel, My
// Recent Documents, All Programs with its submenus, and Accessories with its four submenus, sixteen
// panels in all, with the pictures of the pack "menu_smenu". The menu only opens and closes panels:
// resting on or clicking an entry that opens a panel shows the chain of panels down to it and hides
// every other panel but the main one; resting on any other entry shows its own panel's chain; a click on
// such an entry closes the whole menu. A question takes an entry over by replacing its click.
//
// Panels are built on first use, or by a question step in advance; a built panel is reused. The
// callbacks act on the menu g_pfnGetTbXPSMenu returns and do nothing without one. The constructor
// clears the hook and deleting the menu clears it too, so a hook never outlives its question.
//
// While a demonstration runs, the panels built then answer no resting of the pointer, except the main
// panel's All Programs and My Recent Documents entries; clicks work as usual.

#include "engine/engine_types.h"
#include "shell/menu_bar.h"

class CTbXPSMenu : public CObject, public CStepMenu {
public:
    static constexpr int kPanelCount = 16;
    static constexpr int kItemCount = 96;
    // The main panel's lower edge: the top of the simulated taskbar.
    static constexpr int kTaskbarTop = 570;

    // Registers the menu with the current question, clears the hook, and makes the Start button and a
    // main panel on the step window. x and y are kept and place nothing.
    CTbXPSMenu(CFrame* frame, int x, int y);
    ~CTbXPSMenu() override;

    // Builds a new main panel (slot 0, entries #0 to #19) and makes it the one in use; the old one stays
    // hidden. Questions call it right after the constructor.
    void BuildMainPanel();
    // Each builds its slot's panel hidden, with its entries, attaches it and lays the step window out,
    // whether or not the slot is filled already.
    void BuildRecentDocumentsPanel(); // slot 1, #20 to #23
    void BuildProgramsPanel(); // slot 2, #24 to #41
    void BuildProgramsSubpanel05(); // slot 3, #42 to #46
    void BuildAccessoriesPanel(); // slot 4, #47 to #61
    void BuildAccessoriesSubpanel01(); // slot 5, #62 to #65
    void BuildAccessoriesSubpanel02(); // slot 6, #66 to #71
    void BuildAccessoriesSubpanel03(); // slot 7, #72 to #80 (System Tools)
    void BuildAccessoriesSubpanel04(); // slot 8, #81 to #83
    void BuildProgramsSubpanel07(); // slot 9, #84
    void BuildProgramsSubpanel13(); // slot 10, #85
    void BuildProgramsSubpanel14(); // slot 11, #86 to #88
    void BuildProgramsSubpanel16(); // slot 12, #89
    void BuildProgramsSubpanel16_01(); // slot 13, #90
    void BuildProgramsSubpanel17(); // slot 14, #91 to #93
    void BuildProgramsSubpanel18(); // slot 15, #94, #95

    // Builds the panel of a slot from 1 to 15 (the builders above); nothing for another slot.
    void BuildPanel(int slot);
    // Shows the panels from the All Programs or Recent Documents panel down to slot, building the
    // missing ones, and hides every other panel but the main one; nothing for a slot outside 1 to 15.
    void OpenChain(int slot);
    // Hides every built panel of slots first to 15 (the main panel too with first 0).
    void HidePanels(int first);
    // Every panel hidden: its step is left.
    void PutAway() override { HidePanels(0); }

    int m_x { 0 };
    int m_y { 0 };
    CFrame* m_pFrame { nullptr };
    CBkDialog* m_panels[kPanelCount] {};
    CButtonST* m_pStartButton { nullptr };
    CButtonST* m_items[kItemCount] {};
};

// The menu the callbacks act on; set by the question step that builds the menu.
using GetTbXPSMenu = CTbXPSMenu* (*)();
extern GetTbXPSMenu g_pfnGetTbXPSMenu;

// Where entry n (0 to 19) of the main panel stands on it, as the menu lays it out: the left column, All
// Programs (#6), the right column (#7 to #17) and the bottom row (#18, #19); a course's drawn screens put
// the shell's pictures there.
POINT XPStartMenuEntryAt(int n);

// Hides every panel; the Start button stays. The default click of every leaf entry; questions call it.
int CloseXPStartMenu(CWnd* raiser);
// Shows the main panel when it is hidden, else hides every panel.
int OnXPStartButtonClick(CWnd* raiser);
// Resting on a leaf of the main panel: the main panel stays and every other panel hides.
int OnXPStartMainItemHover(CWnd* raiser);
// The openers: the click and hover of the entries that open a panel, and the hover of the leaves on it.
int OpenXPRecentDocumentsPanel(CWnd* raiser);
int OpenXPProgramsPanel(CWnd* raiser);
int OpenXPProgramsSubpanel05(CWnd* raiser);
int OpenXPAccessoriesPanel(CWnd* raiser);
int OpenXPAccessoriesSubpanel01(CWnd* raiser);
int OpenXPAccessoriesSubpanel02(CWnd* raiser);
int OpenXPAccessoriesSubpanel03(CWnd* raiser);
int OpenXPAccessoriesSubpanel04(CWnd* raiser);
int OpenXPProgramsSubpanel07(CWnd* raiser);
int OpenXPProgramsSubpanel13(CWnd* raiser);
int OpenXPProgramsSubpanel14(CWnd* raiser);
int OpenXPProgramsSubpanel16(CWnd* raiser);
int OpenXPProgramsSubpanel16_01(CWnd* raiser);
int OpenXPProgramsSubpanel17(CWnd* raiser);
int OpenXPProgramsSubpanel18(CWnd* raiser);
