/*
 * Builds the rows that open the search pane and those of the two stages of a target-folder dialog.
 * Both dialog stages share one FolderDialog, whose opener is the step every way back returns to.
 */
#include "questions/kit/explorer_rows.h"

std::vector<Rule> SearchOpeningRows(CMenu_FolderMain* bar, int x, int y)
{
    // The drop-down and then its submenu are built before the list below reads their item
    // pointers.
    bar->BuildViewMenu();
    bar->BuildView03Submenu();
    return {
        ClickOn({ x, y, "btn_search", true }, MethodNext(2)),
        MenuBarItem(bar, bar->m_pItemView03_01, { bar->m_pTitleView, bar->m_pItemView03 }, MethodNext(1)),
        MenuBarClosesOnPress(bar),
        KeyPress('E', kCtrl, MethodNext(3)),
    };
}

std::vector<Rule> FolderDialogChoiceRows(const FolderDialog& dialog, Box target)
{
    // The dialog's button goes back here, while FolderDialogFinishRows makes it the way on.
    return {
        PressIn(target, MethodNext(1)),
        PressIn(dialog.close, ShowStep(dialog.opener)),
        ClickOn({ dialog.go.x, dialog.go.y, dialog.goButton }, ShowStep(dialog.opener)),
        ClickOn({ dialog.cancel.x, dialog.cancel.y, "btn_qx" }, ShowStep(dialog.opener)),
    };
}

std::vector<Rule> FolderDialogFinishRows(const FolderDialog& dialog)
{
    return {
        ClickOn({ dialog.go.x, dialog.go.y, dialog.goButton, true }, MethodNext(1)),
        ClickOn({ dialog.cancel.x, dialog.cancel.y, "btn_qx" }, ShowStep(dialog.opener)),
        PressIn(dialog.close, ShowStep(dialog.opener)),
    };
}
