/*
 * Constant rows describe six drop-downs, and the shared kit turns them into panels, titles and
 * mouse handling through kTable. All panels exist once the constructor returns, so later hovers
 * and clicks only show and hide them. Callbacks take the bar from g_pfnGetMenu_Wordpad and share
 * its m_bOpen flag, which a title click toggles and an item click clears. File alone replaces the
 * kit's title hover with its own.
 */
#include "shell/menu_wordpad.h"

GetWordpadMenu g_pfnGetMenu_Wordpad = nullptr;

namespace {

using Bar = CMenu_Wordpad;
using Kit = MenuBarKit<Bar>;
using Row = MenuPanelRow<Bar>;

constexpr int kFileY[] = { 2, 20, 38, 56, 83, 101, 119, 146, 164, 191, 218 };
constexpr int kEditY[] = { 2, 29, 47, 65, 83, 101, 119, 146, 164, 182, 209, 227, 245 };
constexpr int kViewY[] = { 2, 20, 38, 56, 83 };
constexpr int kInsertY[] = { 2, 20 };
constexpr int kFormatY[] = { 2, 20, 38, 56 };
constexpr int kHelpY[] = { 2, 29 };

#define WORDPAD(name) "menu_wordpad\\" name

// The panel offsets repeat the title size given in kTable: 18 down is the title height, and each
// drop-down starts 54 further right, so Help, the sixth, stands at 5 * 54 = 270. Change both
// together.
const Row kFile { &Bar::m_pPanelFile, WORDPAD("bk_file.jpg"), WORDPAD("btn_file"), 0, 18, kFileY,
    MenuItems<&Bar::m_fileItems>, OnWordpadItemHover };
const Row kEdit { &Bar::m_pPanelEdit, WORDPAD("bk_edit.jpg"), WORDPAD("btn_edit"), 54, 18, kEditY,
    MenuItems<&Bar::m_editItems>, OnWordpadItemHover };
const Row kView { &Bar::m_pPanelView, WORDPAD("bk_view.jpg"), WORDPAD("btn_view"), 108, 18, kViewY,
    MenuItems<&Bar::m_viewItems>, OnWordpadItemHover };
const Row kInsert { &Bar::m_pPanelInsert, WORDPAD("bk_insert.jpg"), WORDPAD("btn_insert"), 162, 18, kInsertY,
    MenuItems<&Bar::m_insertItems>, OnWordpadItemHover };
const Row kFormat { &Bar::m_pPanelFormat, WORDPAD("bk_format.jpg"), WORDPAD("btn_format"), 216, 18, kFormatY,
    MenuItems<&Bar::m_formatItems>, OnWordpadItemHover };
const Row kHelp { &Bar::m_pPanelHelp, WORDPAD("bk_help.jpg"), WORDPAD("btn_help"), 270, 18, kHelpY,
    MenuItems<&Bar::m_helpItems>, OnWordpadItemHover };

// HideDropDowns hides them in this order.
const Row kPanels[] { kEdit, kFile, kView, kInsert, kHelp, kFormat };

// Order follows m_titles, not kPanels: the index selects the drop-down. File overrides only the
// hover; its click stays the kit's.
const MenuTitleRow<Bar> kTitles[] {
    { &kFile, OnWordpadFileHover },
    { &kEdit },
    { &kView },
    { &kInsert },
    { &kFormat },
    { &kHelp },
};

#undef WORDPAD

} // namespace

const MenuBarTable<CMenu_Wordpad> CMenu_Wordpad::kTable { kTitles, kPanels, CloseWordpadMenu, &g_pfnGetMenu_Wordpad,
    TitleHover::CloseThenOpen, 54, 18 };

CMenu_Wordpad::CMenu_Wordpad(CFrame* frame, int x, int y)
    : CMenuBarOf(frame, x, y)
{
    // OnWordpadFileHover uses m_pPanelFile without building it first, so this call cannot be left
    // to the first hover.
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildInsertMenu();
    BuildFormatMenu();
    BuildHelpMenu();
    Kit::CreateTitles(*this);
}

void CMenu_Wordpad::BuildFileMenu() { Kit::Build(*this, kFile); }
void CMenu_Wordpad::BuildEditMenu() { Kit::Build(*this, kEdit); }
void CMenu_Wordpad::BuildViewMenu() { Kit::Build(*this, kView); }
void CMenu_Wordpad::BuildInsertMenu() { Kit::Build(*this, kInsert); }
void CMenu_Wordpad::BuildFormatMenu() { Kit::Build(*this, kFormat); }
void CMenu_Wordpad::BuildHelpMenu() { Kit::Build(*this, kHelp); }
// Works on the hooked bar even when called on another; title checks and menu mode stay as they
// are.
void CMenu_Wordpad::HideDropDowns()
{
    if (Bar* bar = Kit::Hooked())
        for (const Row& row : kPanels)
            HidePanel(bar->*row.panel);
}

int CloseWordpadMenu(CWnd* raiser) { return Kit::CloseMenu(raiser); }
int OnWordpadItemHover(CWnd* raiser) { return Kit::Inert(raiser); }

// In menu mode File is checked; while its drop-down is hidden, everything is closed (File's check
// with it) and its drop-down shown, so File ends unchecked until the pointer rests on it again.
int OnWordpadFileHover(CWnd*)
{
    Bar* bar = Kit::Hooked();
    if (!bar)
        return 0;
    if (!bar->m_bOpen) {
        bar->CloseAll();
        return 0;
    }
    bar->m_pTitleFile->SetCheck(1, TRUE);
    // Coming from Edit, File's panel is hidden, so CloseAll removes Edit's panel and both checks
    // before File's panel appears. After a click on File the panel is already visible, and the
    // check stays.
    if (!bar->m_pPanelFile->IsWindowVisible()) {
        bar->CloseAll();
        ShowPanel(bar->m_pPanelFile);
    }
    return 0;
}
