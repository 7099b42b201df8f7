#include "shell/menu_notepad.h"

#include "engine/frame_mgr.h"

GetNotepadMenu g_pfnGetMenu_Notepad = nullptr;

namespace {

using Bar = CMenu_Notepad;
using Kit = MenuBarKit<Bar>;
using Row = MenuPanelRow<Bar>;

Bar* HookedBar() { return g_pfnGetMenu_Notepad ? g_pfnGetMenu_Notepad() : nullptr; }

constexpr int kFileY[] = { 2, 20, 38, 56, 83, 101, 128 };
constexpr int kEditY[] = { 2, 29, 47, 65, 83, 110, 128, 146, 164, 191, 209 };
constexpr int kViewY[] = { 2 };
constexpr int kFormatY[] = { 2, 20 };
constexpr int kHelpY[] = { 2, 29 };

#define NOTEPAD(name) "menu_notepad\\" name
#define ITEMS(array) [](Bar& bar) { return std::span<CButtonST*>(bar.array); }

const Row kFile { &Bar::m_pPanelFile, NOTEPAD("bk_file.jpg"), NOTEPAD("btn_file"), 0, 18, kFileY, ITEMS(m_fileItems),
    OnNotepadItemHover };
const Row kEdit { &Bar::m_pPanelEdit, NOTEPAD("bk_edit.jpg"), NOTEPAD("btn_edit"), 54, 18, kEditY, ITEMS(m_editItems),
    OnNotepadItemHover };
const Row kView { &Bar::m_pPanelView, NOTEPAD("bk_view.jpg"), NOTEPAD("btn_view"), 162, 18, kViewY, ITEMS(m_viewItems),
    OnNotepadItemHover };
const Row kFormat { &Bar::m_pPanelFormat, NOTEPAD("bk_format.jpg"), NOTEPAD("btn_format"), 108, 18, kFormatY,
    ITEMS(m_formatItems), OnNotepadItemHover };
const Row kHelp { &Bar::m_pPanelHelp, NOTEPAD("bk_help.jpg"), NOTEPAD("btn_help"), 216, 18, kHelpY, ITEMS(m_helpItems),
    OnNotepadItemHover };

// CloseAll hides them in this order.
const Row kPanels[] { kEdit, kFile, kView, kFormat, kHelp };

const MenuTitleRow<Bar> kTitles[] {
    { NOTEPAD("btn_file"), &kFile },
    { NOTEPAD("btn_edit"), &kEdit },
    { NOTEPAD("btn_format"), &kFormat },
    { NOTEPAD("btn_view"), &kView },
    { NOTEPAD("btn_help"), &kHelp },
};

#undef ITEMS
#undef NOTEPAD

} // namespace

const MenuBarTable<CMenu_Notepad> CMenu_Notepad::kTable { kTitles, kPanels, CloseNotepadMenu, HookedBar,
    TitleHover::CloseThenOpen, 54, 18 };

CMenu_Notepad::CMenu_Notepad(CFrame* frame, int x, int y)
    : CStepMenu(frame)
    , m_x(x)
    , m_y(y)
    , m_pFrame(frame)
{
    RegisterWithCurrentQuestion(this);
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildFormatMenu();
    BuildHelpMenu();
    Kit::CreateTitles(*this);
}

CMenu_Notepad::~CMenu_Notepad() { g_pfnGetMenu_Notepad = nullptr; }

void CMenu_Notepad::BuildFileMenu() { Kit::Build(*this, kFile); }
void CMenu_Notepad::BuildEditMenu() { Kit::Build(*this, kEdit); }
void CMenu_Notepad::BuildViewMenu() { Kit::Build(*this, kView); }
void CMenu_Notepad::BuildFormatMenu() { Kit::Build(*this, kFormat); }
void CMenu_Notepad::BuildHelpMenu() { Kit::Build(*this, kHelp); }
void CMenu_Notepad::CloseAll() { Kit::CloseAll(*this); }
void CMenu_Notepad::PutAway() { Kit::PutAway(*this); }

int CloseNotepadMenu(CWnd* raiser) { return Kit::CloseMenu(raiser); }
int OnNotepadItemHover(CWnd* raiser) { return Kit::Inert(raiser); }
