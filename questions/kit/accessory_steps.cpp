/*
 * Builds the rows of rules that steps about the desktop accessories share: Start-menu launches,
 * menu-bar choices, Save As and Open dialogs, drawn figures and Print Screen. A step function that
 * needs a menu or bar makes it on the frame first, because the rows are built from its buttons,
 * and then returns the rows to the caller. What happens on a click or a drag travels in the rows
 * as a lead. Print Screen differs: a keyboard hook calls Act itself, reading two globals that its
 * installer sets.
 */
#include "questions/kit/accessory_steps.h"

#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

// Item number (1-based) of a drop-down; a number the drop-down does not have is a fault of the class's
// table, which could never run.
CButtonST* ItemOf(std::span<CButtonST*> items, int number)
{
    // The test for a number below 1 comes first, so the cast to size_t never sees a negative one.
    // An empty slot in the bar's array counts as a missing item too.
    if (number < 1 || size_t(number) > items.size() || !items[size_t(number - 1)]) {
        std::fprintf(stderr, "studio: a menu-bar row names item %d of a drop-down of %zu\n", number, items.size());
        std::abort();
    }
    return items[size_t(number - 1)];
}

// The span looks straight into the bar's own array, so it is good only as long as the bar lives.
// Help leaves the switch and shares the final return, which gives every path a value.
std::span<CButtonST*> ItemsOf(CMenu_Wordpad& bar, Wordpad title)
{
    switch (title) {
    case Wordpad::File:
        return bar.m_fileItems;
    case Wordpad::Edit:
        return bar.m_editItems;
    case Wordpad::View:
        return bar.m_viewItems;
    case Wordpad::Insert:
        return bar.m_insertItems;
    case Wordpad::Format:
        return bar.m_formatItems;
    case Wordpad::Help:
        break;
    }
    return bar.m_helpItems;
}

std::span<CButtonST*> ItemsOf(CMenu_Painter& bar, Paint title)
{
    switch (title) {
    case Paint::File:
        return bar.m_fileItems;
    case Paint::Edit:
        return bar.m_editItems;
    case Paint::View:
        return bar.m_viewItems;
    case Paint::Image:
        return bar.m_imageItems;
    case Paint::Colors:
        return bar.m_colorsItems;
    case Paint::Help:
        break;
    }
    return bar.m_helpItems;
}

std::span<CButtonST*> ItemsOf(CMenu_Notepad& bar, Notepad title)
{
    switch (title) {
    case Notepad::File:
        return bar.m_fileItems;
    case Notepad::Edit:
        return bar.m_editItems;
    case Notepad::Format:
        return bar.m_formatItems;
    case Notepad::View:
        return bar.m_viewItems;
    case Notepad::Help:
        break;
    }
    return bar.m_helpItems;
}

// The rows of a menu-bar step: the item's, the step's others, and the bar closing on any other press.
template <class Bar> std::vector<Rule> MenuStepRows(Bar* bar, Rule item, std::vector<Rule> others)
{
    std::vector<Rule> rows { std::move(item) };
    for (Rule& row : others)
        rows.push_back(std::move(row));
    // Answers any press the rows before it do not name, so it stays last. With no others the step
    // has just two rows, the item's and this one.
    rows.push_back(MenuBarClosesOnPress(bar));
    return rows;
}

// The Print Screen hook of the current question: its handle and the modifiers it needs.
HHOOK g_hPrintScreenHook { nullptr };
// Modifier bits as in the key rows; 0 asks for none.
unsigned g_printScreenMods { 0 };

LRESULT PrintScreenProc(int code, WPARAM key, LPARAM lParam)
{
    // The rest of the chain runs before Act, because leading on to step 2 can remove this hook.
    // Its result is returned unchanged, so the key still reaches the windows.
    const LRESULT next = ::CallNextHookEx(g_hPrintScreenHook, code, key, lParam);
    const unsigned mods = g_printScreenMods;
    // Only modifiers named in mods are tested: with kAlt, Alt must be down, while Ctrl and Shift
    // may be either way.
    const bool held
        = (!(mods & kAlt) || AltHeld()) && (!(mods & kCtrl) || CtrlHeld()) && (!(mods & kShift) || ShiftHeld());
    // Press and release are not told apart, so whichever arrives first on step 1 counts; the step
    // check keeps out the other once the question has moved on.
    if (code == HC_ACTION && g_pCurQuestion && CurStep() == 1 && key == VK_SNAPSHOT && held)
        Act(MethodNext(1));
    return next;
}

} // namespace

CTbXPSMenu* AccessoriesStartMenu(CFrame* frame, int n)
{
    CTbXPSMenu* menu = StepStartMenu(frame, n);
    menu->BuildProgramsPanel();
    menu->BuildAccessoriesPanel();
    frame->LayoutChildren();
    return menu;
}

Rule AccessoriesItem(CFrame* frame, CTbXPSMenu* menu, int item, Lead lead, std::vector<int> deeper)
{
    // The way to the item in opening order. For an accessibility tool, deeper is { kAccessibility
    // }, giving All Programs, Accessories, then entry 47.
    std::vector<int> through { kAllPrograms, kAccessories };
    through.insert(through.end(), deeper.begin(), deeper.end());
    return StartMenuItem(frame, menu, item, lead, std::move(through));
}

std::vector<Rule> AccessoriesLaunch(CFrame* frame, int n, int item, Lead lead)
{
    CTbXPSMenu* menu = AccessoriesStartMenu(frame, n);
    return { AccessoriesItem(frame, menu, item, lead), StartMenuClosesOnPress() };
}

std::vector<Rule> AccessibilityLaunch(CFrame* frame, int n, int item, Lead lead)
{
    CTbXPSMenu* menu = AccessoriesStartMenu(frame, n);
    menu->BuildAccessoriesSubpanel01();
    // AccessoriesStartMenu laid the children out before this subpanel existed, so they are laid
    // out again.
    frame->LayoutChildren();
    return { AccessoriesItem(frame, menu, item, lead, { kAccessibility }), StartMenuClosesOnPress() };
}

std::vector<Rule> SaveAsStep(const SaveAsDialog& dialog, Rule onward)
{
    // Cancel is placed from Save: with Save at (400, 300) it stands at (400, 327).
    return {
        std::move(onward),
        ClickOn({ dialog.save.x, dialog.save.y, "btn_baocun" }, ShowStep(dialog.back)),
        ClickOn({ dialog.save.x, dialog.save.y + 27, "btn_qx" }, ShowStep(dialog.back)),
        PressIn(dialog.closeBox, ShowStep(dialog.back)),
    };
}

std::vector<Rule> SaveAsNameStep(CFrame* frame, const SaveAsDialog& dialog, RECT field, std::vector<std::string> names)
{
    // The edit is made here, before the rows, because the gate on Save reads its text.
    CEditEx* name = Edit(frame, field);
    return {
        GatedClickOn(Blinking({ dialog.save.x, dialog.save.y, "btn_baocun" }),
            { TextGate(name, std::move(names), Fold::Lower) }, MethodNext(1)),
        ClickOn({ dialog.save.x, dialog.save.y + 27, "btn_qx" }, ShowStep(dialog.back)),
        PressIn(dialog.closeBox, ShowStep(dialog.back)),
    };
}

std::vector<Rule> OpenDialogStep(const OpenDialog& dialog, std::vector<Rule> onward)
{
    // The three ways back are added after the caller's rows; an empty onward leaves only these.
    onward.push_back(ClickOn(dialog.open, ShowStep(dialog.back)));
    onward.push_back(ClickOn(dialog.cancel, ShowStep(dialog.back)));
    onward.push_back(PressIn(dialog.closeBox, ShowStep(dialog.back)));
    return onward;
}

std::vector<Rule> OpenDialogLastStep(const OpenDialog& dialog, Lead lead)
{
    return {
        ClickOn(Blinking(dialog.open), lead),
        ClickOn(dialog.cancel, ShowStep(dialog.back)),
        PressIn(dialog.closeBox, ShowStep(dialog.back)),
    };
}

Rule WordpadItem(CMenu_Wordpad* bar, WordpadItemOf item, Lead lead)
{
    // The enumerator's value is the index into m_titles, so the enum must keep the bar's
    // left-to-right order. { Wordpad::File, 2 } takes m_titles[0] and m_fileItems[1]. A subNumber
    // is not looked at here.
    CButtonST* title = bar->m_titles[int(item.title)];
    return MenuBarItem(bar, ItemOf(ItemsOf(*bar, item.title), item.number), { title }, lead);
}

Rule PaintItem(CMenu_Painter* bar, PaintItemOf item, Lead lead)
{
    CButtonST* title = bar->m_titles[int(item.title)];
    // Looked up even when a submenu item is wanted, since it is then the opener on the way there.
    // { Paint::View, 5, 2 } gives m_titles[2], m_viewItems[4] and finally m_view05Items[1].
    CButtonST* entry = ItemOf(ItemsOf(*bar, item.title), item.number);
    if (item.subNumber == 0)
        return MenuBarItem(bar, entry, { title }, lead);
    // Only View 05 opens a submenu on this bar.
    if (item.title != Paint::View || item.number != 5) {
        std::fprintf(stderr, "studio: Paint's item %d has no submenu\n", item.number);
        std::abort();
    }
    return MenuBarItem(bar, ItemOf(bar->m_view05Items, item.subNumber), { title, entry }, lead);
}

Rule NotepadItem(CMenu_Notepad* bar, NotepadItemOf item, Lead lead)
{
    CButtonST* title = bar->m_titles[int(item.title)];
    return MenuBarItem(bar, ItemOf(ItemsOf(*bar, item.title), item.number), { title }, lead);
}

std::vector<Rule> WordpadMenuStep(
    CFrame* frame, int n, POINT at, WordpadItemOf item, Lead lead, std::vector<Rule> others)
{
    auto* bar = StepMenuBar<CMenu_Wordpad>(frame, n, at.x, at.y);
    return MenuStepRows(bar, WordpadItem(bar, item, lead), std::move(others));
}

std::vector<Rule> PaintMenuStep(CFrame* frame, int n, PaintItemOf item, std::vector<Rule> others)
{
    auto* bar = StepMenuBar<CMenu_Painter>(frame, n, kPaintBarAt.x, kPaintBarAt.y);
    frame->LayoutChildren();
    return MenuStepRows(bar, PaintItem(bar, item, MethodNext(1)), std::move(others));
}

std::vector<Rule> NotepadMenuStep(CFrame* frame, int n, POINT at, NotepadItemOf item, std::vector<Rule> others)
{
    auto* bar = StepMenuBar<CMenu_Notepad>(frame, n, at.x, at.y);
    frame->LayoutChildren();
    return MenuStepRows(bar, NotepadItem(bar, item, MethodNext(1)), std::move(others));
}

Rule DrawFigure(const DrawnFigure& figure, Lead lead)
{
    // The row's area tests the release and drag.from the press. With start (72, 182) and reach 15,
    // the press must fall in x 57 to 87, y 167 to 197. By default Strict 1 already waives the
    // place of the release, and the place of the press is waived only from 2 up.
    return { .on = On::Draw,
        .area = { Around(figure.end, figure.reach) },
        .mods = figure.mods,
        .drag = DragOf { .from = { Around(figure.start, figure.reach) },
            .anchor = figure.start,
            .target = figure.crossAtEnd ? figure.end : POINT {},
            .figure = figure.figure,
            .arrowAfter = figure.arrowAfter },
        .strict = { .start = figure.pressWaivedAbove, .drop = 0 },
        .lead = lead };
}

CKeyHook* InstallPrintScreenHook(unsigned mods)
{
    // Set before the hook goes in, so the procedure never tests a key against an earlier
    // question's modifiers. There is one pair of globals, so a second install replaces what the
    // first one set.
    g_printScreenMods = mods;
    CKeyHook* hook = InstallKeyHook(PrintScreenProc);
    g_hPrintScreenHook = hook->m_hHook;
    return hook;
}
