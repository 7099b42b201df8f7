/*
 * Builds the rule rows for typing a shortcut's target and name in the wizard.
 * BuildTypedShortcutStep runs once per step and combines the smaller rule makers; the edits it
 * creates go back through the caller's pointers.
 */
#include "questions/s05/shortcut_wizard_step.h"

#include "questions/kit/context_menus.h"

#include <utility>

std::vector<Rule> FileNewShortcut(CMenu_FolderMain* bar, Rule contextMenu)
{
    // Both menus are built before the rows below read the bar's title and item pointers.
    bar->BuildFileMenu();
    bar->BuildFile01Submenu();
    return {
        std::move(contextMenu),
        MenuBarItem(bar, bar->m_pItemFile01_02, { bar->m_pTitleFile, bar->m_pItemFile01 }, MethodNext(1)),
        MenuBarClosesOnPress(bar),
    };
}

Rule TargetTyped(CEditEx* target, Fold fold, const char* path, Lead lead)
{
    // The fold applies to the typed text, so path must already be in that form: with Fold::Lower,
    // a path containing a capital could never match.
    return { .on = On::Change,
        .control = target,
        .when = { { .control = target, .test = Gate::TextIs, .fold = fold, .texts = { path } } },
        .lead = lead };
}

Rule FinishNamed(int x, int y, CEditEx* nameEdit, const char* name)
{
    return { .on = On::Click,
        .hotSpot = { x, y, "btn_finish", true },
        .when = { { .control = nameEdit, .test = Gate::TextIs, .texts = { name } } },
        .lead = MethodNext(1) };
}

void BuildTypedShortcutStep(
    CFrame* frame, int n, const TypedShortcut& shortcut, CEditEx*& targetEdit, CEditEx*& nameEdit)
{
    // Only step 2 sets targetEdit and only step 4 sets nameEdit, each before the rule that tests
    // it takes the pointer.
    switch (n) {
    case 1:
        Rules(frame, n,
            { { .on = On::RightPress,
                .area = { Span("[74,796]", "[1,565]") },
                .menu = DesktopMenu(32826), // 快捷方式(&S)
                .lead = MethodNext(1) } });
        break;
    case 2:
        targetEdit = Edit(frame, { 178, 131, 373, 147 });
        Rules(frame, n, { TargetTyped(targetEdit, Fold::Lower, shortcut.target, MethodNext(1)) });
        break;
    case 3:
        Rules(frame, n,
            { { .on = On::Click, .hotSpot = NextButton(shortcut.next.x, shortcut.next.y), .lead = MethodNext(1) } });
        break;
    case 4:
        nameEdit = Edit(frame, shortcut.nameEdit, { .text = shortcut.proposed });
        Rules(frame, n, { FinishNamed(shortcut.finish.x, shortcut.finish.y, nameEdit, shortcut.name) });
        break;
    }
}
