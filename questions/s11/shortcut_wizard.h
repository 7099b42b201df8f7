#pragma once
// The Create Shortcut wizard of the desktop and folder questions: its first page (the item's location,
// typed or found with Browse), the Browse dialog walked entry by entry down to the program, the first page
// again with the location filled in, and the second page (the shortcut's name, Finish). Every question
// draws the wizard at its own place, so the helper takes the places its table gives. The wizard's Cancel
// and close box go back to step 1, the Browse dialog's Cancel, close box and early OK to the first page.

#include "questions/kit/browse_folder_dialog.h"
#include "questions/kit/step_tables.h"

#include <vector>

struct ShortcutWizard {
    // The first page, step 2.
    RECT location;
    HotSpotAt browse;
    HotSpotAt cancel;
    // The typed location, folded as told, that fills the first page without Browse.
    const char* program;
    Fold fold;
    Box close; // the wizard's close box
    // The Browse dialog: one entry a step from step 3 on, then its OK.
    std::vector<Box> entries;
    Box browseClose;
    int firstEarlyOk; // the first Browse step that shows an OK (which goes back to the first page)
    // The first page filled in, then the second page (no name edit: name is nullptr).
    HotSpotAt next;
    RECT nameEdit {};
    const char* preset { "" };
    const char* name { nullptr };
    HotSpotAt finish {};
    HotSpotAt back {};

    int OkStep() const { return 3 + int(entries.size()); }
    int FilledStep() const { return OkStep() + 1; }
    int NameStep() const { return OkStep() + 2; }
    // The wizard's foot with its Next (the first page's once it is filled in) and Back, and the Browse dialog's foot.
    DialogFoot WizardFoot() const { return { .cancel = cancel, .close = close, .next = next, .previous = back }; }
    DialogFoot BrowseFoot() const
    {
        return { .ok = kBrowseFolderFoot.ok, .cancel = kBrowseFolderFoot.cancel, .close = browseClose };
    }
};

// The rows of wizard step n (2 and on): the first page, the Browse steps, the filled page and the name page.
inline void ShortcutWizardStep(CFrame* frame, int n, const ShortcutWizard& w)
{
    const DialogFoot wizard = w.WizardFoot();
    const DialogFoot browse = w.BrowseFoot();
    if (n == 2) {
        CEditEx* location = TableEdit(frame, w.location, "", kEditText);
        Rules(frame, n,
            {
                ClickOn(Blinking(w.browse), MethodNext(1)),
                wizard.Cancel(ShowStep(1)),
                TextChangeTo(location, { w.program }, w.fold, MethodTo(2, w.FilledStep())),
                wizard.Close(ShowStep(1)),
            });
    } else if (n < w.OkStep()) { // an entry of the Browse dialog, then its close box
        std::vector<Rule> rows;
        if (n >= w.firstEarlyOk)
            rows.push_back(browse.Ok(ShowStep(2)));
        rows.push_back(browse.Cancel(ShowStep(2)));
        rows.push_back(PressIn(w.entries[size_t(n - 3)], MethodNext(1)));
        rows.push_back(browse.Close(ShowStep(2)));
        Rules(frame, n, rows);
    } else if (n == w.OkStep()) {
        Rules(frame, n, browse.Rows(browse.BlinkingOk(MethodNext(1)), 2, false));
    } else if (n == w.FilledStep()) {
        Rules(frame, n, wizard.Rows(wizard.BlinkingNext(MethodNext(1)), 1));
    } else if (n == w.NameStep()) {
        std::vector<Rule> rows;
        if (w.name) {
            CEditEx* name = TableEdit(frame, w.nameEdit, w.preset);
            rows.push_back(GatedClickOn(Blinking(w.finish), { TextGate(name, { w.name }) }, MethodNext(1)));
        } else {
            rows.push_back(ClickOn(Blinking(w.finish), MethodNext(1)));
        }
        rows.push_back(wizard.Previous(ShowStep(w.FilledStep())));
        rows.push_back(wizard.Cancel(ShowStep(1)));
        rows.push_back(wizard.Close(ShowStep(1)));
        Rules(frame, n, rows);
    }
}

// The wizard drawn at the top left of the folder and desktop screens (CTM1492, CTM1561).
inline constexpr RECT kWizardLocation { 177, 131, 372, 147 };
inline constexpr HotSpotAt kWizardBrowse { 382, 130, "btn_liunan" };
inline constexpr HotSpotAt kWizardCancel { 382, 303, "btn_qx" };
inline constexpr HotSpotAt kWizardNext { 297, 303, "btn_next" };
inline constexpr HotSpotAt kWizardFinish { 297, 303, "btn_finish" };
inline constexpr HotSpotAt kWizardBack { 222, 303, "btn_up" };
inline constexpr Box kWizardClose = Xy(443, 463, 34, 55);

// Step 1 of the folder questions: File > New > Shortcut on the menu bar (method 1), or 新建 > 快捷方式 of
// the folder's context menu with nothing to paste (method 2); a press elsewhere closes the bar.
inline void NewShortcutInFolder(CFrame* frame, int n)
{
    auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
    bar->BuildFileMenu();
    bar->BuildFile01Submenu();
    Rules(frame, n,
        {
            MenuBarItem(bar, bar->m_pItemFile01_02, { bar->m_pTitleFile, bar->m_pItemFile01 }, MethodNext(1)),
            RightMenuIn(Xy(211, 795, 126, 566), 220, kMenuBelow, 33199 /* 快捷方式(&S) */, MethodNext(2),
                { { MenuEdit::Grey, 32822 }, { MenuEdit::Grey, 32774 } }),
            MenuBarClosesOnPress(bar),
        });
}
