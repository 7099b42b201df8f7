#pragma once
// Rows of the Media Player questions: the player's menu bar at (4, 29), its Open dialog (Open, Cancel 27
// pixels below it and the close box going back to the menu step while no file is selected), and the
// context menu of the selected files (menu 276, "播放(&P)" in bold, "添加到播放列表(&L)..." taken).

#include "questions/kit/accessory_steps.h"

#include <utility>
#include <vector>

// The player's bar on step n's window; the class builds the drop-downs on the way to its item.
inline CMenu_MpMain* PlayerBar(CFrame* frame, int n) { return StepMenuBar<CMenu_MpMain>(frame, n, 4, 29); }

// A menu-bar step: the item reached through way leads on with lead, then the step's other rows, then a
// press elsewhere closing the bar.
inline std::vector<Rule> PlayerMenuStep(
    CMenu_MpMain* bar, CButtonST* item, std::vector<CButtonST*> way, Lead lead, std::vector<Rule> others = {})
{
    std::vector<Rule> rows { MenuBarItem(bar, item, std::move(way), lead) };
    rows.insert(rows.end(), others.begin(), others.end());
    rows.push_back(MenuBarClosesOnPress(bar));
    return rows;
}

// File > Open (method 1) or Ctrl+O (2) on the player's bar of step n.
inline std::vector<Rule> PlayerOpenStep(CFrame* frame, int n)
{
    CMenu_MpMain* bar = PlayerBar(frame, n);
    bar->BuildMenu01();
    return PlayerMenuStep(
        bar, bar->m_pItem01_01, { bar->m_pTitle01 }, MethodNext(1), { KeyPress('O', kCtrl, MethodNext(2)) });
}

// The Open dialog with Open at open, going back to step 2 (the menu step).
inline OpenDialog PlayerOpenDialog(POINT open, Box closeBox)
{
    return { { open.x, open.y, "btn_open" }, { open.x, open.y + 27, "btn_qx" }, closeBox, 2 };
}

// The selected files' context menu opened by a right press in any of boxes: "添加到播放列表(&L)..." leads on.
inline Rule AddToPlaylistMenu(std::vector<Box> boxes, Lead lead)
{
    return ContextMenu(std::move(boxes), 276, 33724 /* 播放(&P) */, 33723 /* 添加到播放列表(&L)... */, lead);
}
