/*
 * Maps a step number to its rows: the shared icon steps come first, then the rows are collected in
 * one vector, extended with the dialog's ways out, and registered once at the end.
 */
#include "questions/s05/remove_toolbar_button_step.h"

#include "questions/s05/open_icon_step.h"

void BuildRemoveButtonStep(
    CFrame* frame, int n, const RemoveButtonWays& ways, CMenu_FolderMain*& bar, GetFolderMainMenu hook)
{
    // A folder adds one step, so the toolbar, list, Remove and Close steps are 4, 5, 6, 7 with it
    // and 3, 4, 5, 6 without.
    const int toolbarStep = ways.folder ? 4 : 3;
    const int back = 3;
    if (BuildOpenIconStep(frame, n, ways.icon, ways.icon, ways.openMenu))
        return;
    std::vector<Rule> rows;
    if (ways.folder && n == 3)
        rows = { { .on = On::DoubleClick, .area = { *ways.folder }, .lead = MethodNext(1) } };
    else if (n == toolbarStep) {
        // The bar is stored through the reference before the rows are built from it.
        bar = MakeMenuBar(frame, ways.barAt.x, ways.barAt.y, hook);
        rows = ToolbarStepRows(bar, { 6, ways.toolbar, 32928, true });
    } else if (n == toolbarStep + 1)
        rows = { { .on = On::Press, .area = { ways.entry }, .lead = MethodNext(1) } };
    else if (n == toolbarStep + 2)
        rows = {
            { .on = On::Click, .hotSpot = { ways.remove.x, ways.remove.y, "btn_delete", true }, .lead = MethodNext(1) }
        };
    else if (n == toolbarStep + 3)
        rows = { { .on = On::Click, .hotSpot = CloseButton(ways.close.x, ways.close.y, true), .lead = MethodNext(1) } };
    if (ways.closeBox && (n == toolbarStep + 1 || n == toolbarStep + 2)) {
        rows.push_back({ .on = On::Click, .hotSpot = CloseButton(ways.close.x, ways.close.y), .lead = ShowStep(back) });
        rows.push_back({ .on = On::Press, .area = { *ways.closeBox }, .lead = ShowStep(back) });
    }
    if (ways.closeBox && n == toolbarStep + 3)
        rows.push_back({ .on = On::Press, .area = { *ways.closeBox }, .lead = ShowNext() });
    // A step number outside the sequence leaves rows empty and registers nothing.
    if (!rows.empty())
        Rules(frame, n, std::move(rows));
}
