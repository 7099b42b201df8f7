#pragma once
// The disk questions' first two steps (CTM1335, 1336): the disk selected in the folder window, then its
// command chosen from the window's File menu (266, opened only with the pointer on the File title) or the
// disk's context menu (219), each with 打开(&O) as its bold default.

#include "questions/kit/step_tables.h"

struct DiskCommand {
    Box disk; // step 1, a press selecting it
    Box diskMenuBox; // step 2, a right press opening menu 219
    UINT fileCommand;
    Lead fileLead;
    UINT menuCommand;
    Lead menuLead;
};

inline void DiskSelectionStep(CFrame* frame, int n, const DiskCommand& disk)
{
    const std::vector<MenuEdit> openBold { { MenuEdit::Default, 32794 /* 打开(&O) */ } };
    if (n == 1) {
        Rules(frame, n, { PressIn(disk.disk, MethodNext(1)) });
        return;
    }
    Rules(frame, n,
        {
            MenuBelowHotSpot(Blinking({ 2, 27, "btn_file" }), Span("[2,53]", "[28,46]"), 266, { 3, 50 },
                disk.fileCommand, disk.fileLead, openBold),
            ContextMenu({ disk.diskMenuBox }, 219, 32794, disk.menuCommand, disk.menuLead),
        });
}
