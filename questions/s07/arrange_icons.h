#pragma once
// Arranging the icons of a folder window: View > Arrange Icons By > an entry of the menu bar (method 1),
// or the same order from "排列图标(&I)" of the background's context menu, menu 220 (method 2).

#include "questions/kit/folder_question.h"

#include <vector>

struct ArrangeBy {
    int item { 0 }; // the entry of the View menu's "排列图标" submenu, from 1
    Box background {}; // where the context menu opens
    UINT command { 0 }; // the order in menu 220
    Lead byMenu {}; // where the context menu's way leads
    bool closesBar { true }; // the menu-bar way closes the bar before leading on
};

// By name in the Explorer window opened from My Computer, and in a folder window of its size: the context
// menu's way records method 2.
inline const ArrangeBy kByName {
    .item = 1, .background = Rect(305, 176, 719, 506), .command = 33184 /* 名称(&N) */, .byMenu = MethodNext(2)
};

// Builds the View menu's arrange submenu on bar (a bar with its View menu built) and gives the rows of
// both ways, with the press that closes the bar.
std::vector<Rule> ArrangeIcons(CMenu_FolderMain* bar, const ArrangeBy& by);
