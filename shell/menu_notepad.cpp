/*
 * Describes a bar of five drop-downs without submenus as constant rows and passes each action to
 * MenuBarKit. The constructor builds the panels from the rows and then the titles; afterwards the
 * handlers at the end, named by the rows and kTable, take the clicks and hovers.
 */
#include "shell/menu_notepad.h"

GetNotepadMenu g_pfnGetMenu_Notepad = nullptr;

namespace {

using Bar = CMenu_Notepad;
using Kit = MenuBarKit<Bar>;
using Row = MenuPanelRow<Bar>;

// Items lie 18 pixels apart, or 27 where a group ends, as from 56 to 83.
constexpr int kFileY[] = { 2, 20, 38, 56, 83, 101, 128 };
constexpr int kEditY[] = { 2, 29, 47, 65, 83, 110, 128, 146, 164, 191, 209 };
constexpr int kViewY[] = { 2 };
constexpr int kFormatY[] = { 2, 20 };
constexpr int kHelpY[] = { 2, 29 };

#define NOTEPAD(name) "menu_notepad\\" name

const Row kFile { &Bar::m_pPanelFile, NOTEPAD("bk_file.jpg"), NOTEPAD("btn_file"), 0, 18, kFileY,
    MenuItems<&Bar::m_fileItems>, OnNotepadItemHover };
const Row kEdit { &Bar::m_pPanelEdit, NOTEPAD("bk_edit.jpg"), NOTEPAD("btn_edit"), 54, 18, kEditY,
    MenuItems<&Bar::m_editItems>, OnNotepadItemHover };
// Declared before kFormat but shown to its right: x decides, 162 against 108.
const Row kView { &Bar::m_pPanelView, NOTEPAD("bk_view.jpg"), NOTEPAD("btn_view"), 162, 18, kViewY,
    MenuItems<&Bar::m_viewItems>, OnNotepadItemHover };
const Row kFormat { &Bar::m_pPanelFormat, NOTEPAD("bk_format.jpg"), NOTEPAD("btn_format"), 108, 18, kFormatY,
    MenuItems<&Bar::m_formatItems>, OnNotepadItemHover };
const Row kHelp { &Bar::m_pPanelHelp, NOTEPAD("bk_help.jpg"), NOTEPAD("btn_help"), 216, 18, kHelpY,
    MenuItems<&Bar::m_helpItems>, OnNotepadItemHover };

// CloseAll hides them in this order.
const Row kPanels[] { kEdit, kFile, kView, kFormat, kHelp };

// Left to right, so title n stands over the drop-down at x 54 * n; View, index 3, has 162.
const MenuTitleRow<Bar> kTitles[] { { &kFile }, { &kEdit }, { &kFormat }, { &kView }, { &kHelp } };

#undef NOTEPAD

} // namespace

// 54 and 18 agree with the x step and the y of the drop-down rows; change them together.
const MenuBarTable<CMenu_Notepad> CMenu_Notepad::kTable { kTitles, kPanels, CloseNotepadMenu, &g_pfnGetMenu_Notepad,
    TitleHover::CloseThenOpen, 54, 18 };

CMenu_Notepad::CMenu_Notepad(CFrame* frame, int x, int y)
    : CMenuBarOf(frame, x, y)
{
    // CloseThenOpen relies on panels that already exist, so all five are built here.
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildFormatMenu();
    BuildHelpMenu();
    Kit::CreateTitles(*this);
}

void CMenu_Notepad::BuildFileMenu() { Kit::Build(*this, kFile); }
void CMenu_Notepad::BuildEditMenu() { Kit::Build(*this, kEdit); }
void CMenu_Notepad::BuildViewMenu() { Kit::Build(*this, kView); }
void CMenu_Notepad::BuildFormatMenu() { Kit::Build(*this, kFormat); }
void CMenu_Notepad::BuildHelpMenu() { Kit::Build(*this, kHelp); }

int CloseNotepadMenu(CWnd* raiser) { return Kit::CloseMenu(raiser); }
int OnNotepadItemHover(CWnd* raiser) { return Kit::Inert(raiser); }
