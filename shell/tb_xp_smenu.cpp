/*
 * Builds and runs a multi-level Start menu from one table: kSlots gives each panel its pictures,
 * place, entries and opener, and the small Build and Open functions differ only in the slot number
 * they pass. Entries are numbered 0 to 95 across all panels; m_panels and m_items hold what is
 * built. A pointer event reaches a plain callback, which finds the menu through g_pfnGetTbXPSMenu
 * and calls OpenChain. That follows the opener links up to the main panel, builds what is missing,
 * shows the chain and hides the rest. The hook has to be set after construction, because the
 * constructor clears it.
 */
#include "shell/tb_xp_smenu.h"

#include "engine/frame_mgr.h"
#include "state/globals.h"

#include <algorithm>
#include <vector>

GetTbXPSMenu g_pfnGetTbXPSMenu = nullptr;

namespace {

// One panel of the menu: its picture stem, kind and place in the step window, its entries (indices and
// control ids), the distance between entries (0: a rule of its own), and the entry that opens it.
struct SlotSpec {
    const char* stem;
    PanelKind kind;
    int x;
    int y;
    int first;
    int count;
    UINT firstId;
    int step;
    int opener;
    WndCallback open;
};

constexpr PanelKind kChild = PanelKind::Child;
constexpr PanelKind kPopup = PanelKind::Popup;

// The row number is the slot number that the builders and callbacks pass, so rows cannot be
// reordered alone. Each first is the previous first plus its count (24 + 18 = 42 for prog_05), and
// the last row ends at 94 + 2 = 96, which is kItemCount. An opener is an index into m_items, not a
// slot: 28 is entry 28 - 24 = 4, counted from 0, of prog.
const SlotSpec kSlots[CTbXPSMenu::kPanelCount] {
    { "smenu", kChild, 0, 0, 0, 20, 1001, 0, -1, nullptr },
    { "smenu_09", kPopup, 372, 194, 20, 4, 1009, 22, 8, OpenXPRecentDocumentsPanel },
    { "prog", kPopup, 148, 107, 24, 18, 1007, 0, 6, OpenXPProgramsPanel },
    { "prog_05", kPopup, 339, 208, 42, 5, 1006, 23, 28, OpenXPProgramsSubpanel05 },
    { "prog_06", kPopup, 339, 231, 47, 15, 1006, 23, 29, OpenXPAccessoriesPanel },
    { "prog_06_01", kChild, 506, 231, 62, 4, 1006, 22, 47, OpenXPAccessoriesSubpanel01 },
    { "prog_06_02", kChild, 506, 253, 66, 6, 1006, 23, 48, OpenXPAccessoriesSubpanel02 },
    { "prog_06_03", kChild, 506, 275, 72, 9, 1006, 23, 49, OpenXPAccessoriesSubpanel03 },
    { "prog_06_04", kChild, 506, 297, 81, 3, 1006, 23, 50, OpenXPAccessoriesSubpanel04 },
    { "prog_07", kPopup, 339, 256, 84, 1, 1006, 22, 30, OpenXPProgramsSubpanel07 },
    { "prog_13", kPopup, 339, 392, 85, 1, 1006, 22, 36, OpenXPProgramsSubpanel13 },
    { "prog_14", kPopup, 339, 415, 86, 3, 1006, 22, 37, OpenXPProgramsSubpanel14 },
    { "prog_16", kPopup, 339, 461, 89, 1, 1006, 22, 39, OpenXPProgramsSubpanel16 },
    { "prog_16_01", kChild, 440, 461, 90, 1, 1006, 22, 89, OpenXPProgramsSubpanel16_01 },
    { "prog_17", kPopup, 339, 461, 91, 3, 1006, 22, 40, OpenXPProgramsSubpanel17 },
    { "prog_18", kPopup, 339, 484, 94, 2, 1006, 22, 41, OpenXPProgramsSubpanel18 },
};

constexpr int kMainSlot = 0;
constexpr int kProgramsSlot = 2;

// The slot whose panel holds entry item.
int SlotOf(int item)
{
    for (int slot = 0; slot < CTbXPSMenu::kPanelCount; ++slot)
        if (item >= kSlots[slot].first && item < kSlots[slot].first + kSlots[slot].count)
            return slot;
    // An index in no row's range counts as the main slot, which makes the walk in ChainTo stop.
    return kMainSlot;
}

// The main panel: the left column from (6, 72), 42 apart, with 83 more before #6; the right column from
// (196, 72), 28 apart, with 10 more before #12 and #15; then the bottom row.
POINT MainEntryAt(int n)
{
    if (n == 18)
        return { 180, 441 };
    if (n == 19)
        return { 259, 441 };
    bool left = n <= 6;
    int y = 72;
    // Adds one step for each entry above n in its own column: n = 6 gives 72 + 6 * 42 + 83 = 407,
    // and n = 15 gives 72 + 8 * 28 + 10 + 10 = 316.
    for (int k = left ? 0 : 7; k < n; ++k)
        y += left ? 42 : 28;
    if (n == 6)
        y += 83;
    if (n >= 12)
        y += 10;
    if (n >= 15)
        y += 10;
    return { left ? 6 : 196, y };
}

// All Programs: from y = 1, 22 apart, with the gap before each entry n (from 1) that groups them.
POINT ProgramsEntryAt(int n)
{
    static constexpr int kGapBefore[18] { 1, 1, 1, 1, 8, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0 };
    int y = 1;
    // The gap of entry n counts but its height does not: n = 4 gives 1 + (1 + 1 + 1 + 1 + 8) + 4 *
    // 22 = 101. With the panel at y = 107 that is 208, the y of prog_05 in kSlots. n must stay
    // below 18, the size of the gap table.
    for (int k = 0; k <= n; ++k)
        y += kGapBefore[k] + (k < n ? 22 : 0);
    return { 5, y };
}

POINT EntryAt(int slot, int n)
{
    // These two slots have step 0, so the formula at the end would put all their entries at y = 1.
    if (slot == kMainSlot)
        return MainEntryAt(n);
    if (slot == kProgramsSlot)
        return ProgramsEntryAt(n);
    return { 5, 1 + kSlots[slot].step * n };
}

// The slots from the top submenu down to slot.
std::vector<int> ChainTo(int slot)
{
    std::vector<int> chain;
    // The walk runs from the deepest panel upwards, hence the insertion at the front. Slot 8 has
    // opener 50 in slot 4, whose opener 29 is in slot 2, whose opener 6 is in the main panel: the
    // chain is { 2, 4, 8 }.
    for (int s = slot; s != kMainSlot; s = SlotOf(kSlots[s].opener))
        chain.insert(chain.begin(), s);
    return chain;
}

// An unset hook and a hook that returns null both come out as null, so callers test only the
// result.
CTbXPSMenu* HookedMenu() { return g_pfnGetTbXPSMenu ? g_pfnGetTbXPSMenu() : nullptr; }

int OpenSlot(int slot)
{
    if (CTbXPSMenu* menu = HookedMenu())
        menu->OpenChain(slot);
    return 0;
}

} // namespace

POINT XPStartMenuEntryAt(int n) { return MainEntryAt(n); }

CTbXPSMenu::CTbXPSMenu(CFrame* frame, int x, int y)
    : CStepMenu(frame)
    , m_x(x)
    , m_y(y)
    , m_pFrame(frame)
{
    RegisterWithCurrentQuestion(this);
    g_pfnGetTbXPSMenu = nullptr;
    m_pStartButton = CreateMenuButton(
        frame, 0, kTaskbarTop, "menu_smenu\\btn_start", { .width = 100, .height = 30, .click = OnXPStartButtonClick });
    m_pStartButton->SetTooltipText("单击这里开始", TRUE);
    BuildMainPanel();
}

CTbXPSMenu::~CTbXPSMenu() { g_pfnGetTbXPSMenu = nullptr; }

void CTbXPSMenu::BuildMainPanel()
{
    CBkDialog* panel = CreateMenuPanel(m_pFrame, kChild, "menu_smenu\\bk_smenu.jpg");
    m_panels[kMainSlot] = panel;
    CRect rc;
    panel->GetWindowRect(&rc);
    // Puts the panel's lower edge on kTaskbarTop: a panel 470 high goes to y = 100. Without a
    // background picture the height is not subtracted and the top lies at 570.
    panel->SetWindowPos(HWND(nullptr), 0, kTaskbarTop - (panel->m_hBackground ? rc.Height() : 0), 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Read once per build: the hover handlers chosen below do not follow a later change of
    // g_bDemoMode.
    bool demo = g_bDemoMode != 0;
    for (int n = 0; n < kSlots[kMainSlot].count; ++n) {
        POINT at = MainEntryAt(n);
        CString stem;
        stem.Format("menu_smenu\\btn_smenu_%02d", n + 1);
        m_items[n] = CreateMenuButton(
            panel, at.x, at.y, stem, { .hover = demo ? nullptr : OnXPStartMainItemHover, .click = CloseXPStartMenu });
    }
    // All Programs and My Recent Documents open on resting, in a demonstration too.
    for (int slot : { kProgramsSlot, 1 }) {
        // Must come after the loop above, which creates these buttons (entries 6 and 8) and gives
        // them the leaf hover, the one that hides every submenu.
        m_items[kSlots[slot].opener]->m_pfnHover = kSlots[slot].open;
        m_items[kSlots[slot].opener]->m_pfnLDown = kSlots[slot].open;
    }
    m_pFrame->LayoutChildren();
}

void CTbXPSMenu::BuildPanel(int slot)
{
    if (slot <= kMainSlot || slot >= kPanelCount)
        return;
    const SlotSpec& shape = kSlots[slot];
    // The one-entry panel 16_01 shows its entry's own picture as its background.
    CString background = slot == 13 ? CString("menu_smenu\\btn_prog_16_01_01_out.jpg")
                                    : CString("menu_smenu\\bk_") + shape.stem + ".jpg";
    CBkDialog* panel = CreateMenuPanel(m_pFrame, shape.kind, background);
    m_panels[slot] = panel;
    AttachMenuPanel(m_pFrame, panel, shape.kind, shape.x, shape.y);
    bool demo = g_bDemoMode != 0;
    for (int n = 0; n < shape.count; ++n) {
        POINT at = EntryAt(slot, n);
        CString stem;
        // Picture numbers start at 1, while m_items is indexed across all panels: slot 4 with n =
        // 3 uses btn_prog_06_04, fills m_items[50] and gets the id 1006 + 3 = 1009.
        stem.Format("menu_smenu\\btn_%s_%02d", shape.stem, n + 1);
        m_items[shape.first + n] = CreateMenuButton(panel, at.x, at.y, stem,
            { .id = shape.firstId + UINT(n), .hover = demo ? nullptr : shape.open, .click = CloseXPStartMenu });
    }
    // Entries that open a further panel now get that panel's opener instead of the leaf's hover;
    // for slot 4 these are m_items[47] to m_items[50], opening slots 5 to 8. The buttons must
    // exist by now. The main row's opener -1 falls in no panel's range.
    for (const SlotSpec& deeper : kSlots)
        if (deeper.opener >= shape.first && deeper.opener < shape.first + shape.count) {
            m_items[deeper.opener]->m_pfnHover = demo ? nullptr : deeper.open;
            m_items[deeper.opener]->m_pfnLDown = deeper.open;
        }
    m_pFrame->LayoutChildren();
}

// The numbers here must follow the rows of kSlots.
void CTbXPSMenu::BuildRecentDocumentsPanel() { BuildPanel(1); }
void CTbXPSMenu::BuildProgramsPanel() { BuildPanel(2); }
void CTbXPSMenu::BuildProgramsSubpanel05() { BuildPanel(3); }
void CTbXPSMenu::BuildAccessoriesPanel() { BuildPanel(4); }
void CTbXPSMenu::BuildAccessoriesSubpanel01() { BuildPanel(5); }
void CTbXPSMenu::BuildAccessoriesSubpanel02() { BuildPanel(6); }
void CTbXPSMenu::BuildAccessoriesSubpanel03() { BuildPanel(7); }
void CTbXPSMenu::BuildAccessoriesSubpanel04() { BuildPanel(8); }
void CTbXPSMenu::BuildProgramsSubpanel07() { BuildPanel(9); }
void CTbXPSMenu::BuildProgramsSubpanel13() { BuildPanel(10); }
void CTbXPSMenu::BuildProgramsSubpanel14() { BuildPanel(11); }
void CTbXPSMenu::BuildProgramsSubpanel16() { BuildPanel(12); }
void CTbXPSMenu::BuildProgramsSubpanel16_01() { BuildPanel(13); }
void CTbXPSMenu::BuildProgramsSubpanel17() { BuildPanel(14); }
void CTbXPSMenu::BuildProgramsSubpanel18() { BuildPanel(15); }

void CTbXPSMenu::OpenChain(int slot)
{
    if (slot <= kMainSlot || slot >= kPanelCount)
        return;
    std::vector<int> chain = ChainTo(slot);
    for (int s : chain) {
        if (!m_panels[s]) {
            BuildPanel(s);
            m_pFrame->LayoutChildren();
        }
        ShowPanel(m_panels[s]);
    }
    // Starts at 1, so the main panel stays as it is. Going from slot 8 to slot 5 makes the chain {
    // 2, 4, 5 }: 2 and 4 stay shown and 8 is hidden.
    for (int s = 1; s < kPanelCount; ++s)
        if (std::find(chain.begin(), chain.end(), s) == chain.end())
            HidePanel(m_panels[s]);
}

void CTbXPSMenu::HidePanels(int first)
{
    // A negative first is raised to 0 to keep the index inside the array; 16 or more hides
    // nothing.
    for (int s = std::max(first, 0); s < kPanelCount; ++s)
        HidePanel(m_panels[s]);
}

int CloseXPStartMenu(CWnd*)
{
    if (CTbXPSMenu* menu = HookedMenu())
        menu->HidePanels(0);
    return 0;
}

int OnXPStartButtonClick(CWnd*)
{
    CTbXPSMenu* menu = HookedMenu();
    if (!menu)
        return 0;
    if (!menu->m_panels[kMainSlot])
        menu->BuildMainPanel();
    // The main panel's visibility alone decides the direction. Hiding starts at slot 0 so that
    // open submenus go together with it.
    if (!menu->m_panels[kMainSlot]->IsWindowVisible())
        ShowPanel(menu->m_panels[kMainSlot]);
    else
        menu->HidePanels(0);
    return 0;
}

int OnXPStartMainItemHover(CWnd*)
{
    if (CTbXPSMenu* menu = HookedMenu()) {
        ShowPanel(menu->m_panels[kMainSlot]);
        menu->HidePanels(1);
    }
    return 0;
}

// The callback receives only the raising window, which is ignored, so each panel needs a function
// of its own with its kSlots row fixed in it.
int OpenXPRecentDocumentsPanel(CWnd*) { return OpenSlot(1); }
int OpenXPProgramsPanel(CWnd*) { return OpenSlot(2); }
int OpenXPProgramsSubpanel05(CWnd*) { return OpenSlot(3); }
int OpenXPAccessoriesPanel(CWnd*) { return OpenSlot(4); }
int OpenXPAccessoriesSubpanel01(CWnd*) { return OpenSlot(5); }
int OpenXPAccessoriesSubpanel02(CWnd*) { return OpenSlot(6); }
int OpenXPAccessoriesSubpanel03(CWnd*) { return OpenSlot(7); }
int OpenXPAccessoriesSubpanel04(CWnd*) { return OpenSlot(8); }
int OpenXPProgramsSubpanel07(CWnd*) { return OpenSlot(9); }
int OpenXPProgramsSubpanel13(CWnd*) { return OpenSlot(10); }
int OpenXPProgramsSubpanel14(CWnd*) { return OpenSlot(11); }
int OpenXPProgramsSubpanel16(CWnd*) { return OpenSlot(12); }
int OpenXPProgramsSubpanel16_01(CWnd*) { return OpenSlot(13); }
int OpenXPProgramsSubpanel17(CWnd*) { return OpenSlot(14); }
int OpenXPProgramsSubpanel18(CWnd*) { return OpenSlot(15); }
