#pragma once
// The network-connections folder's ways to a connection's command: the File button standing for the
// window's File menu (menu 184 dropped down at a fixed place, opened only with the pointer in the title's
// box), the connection's context menu (184) and the task pane's link, methods 1 to 3.

#include "questions/kit/step_tables.h"

#include <vector>

inline std::vector<Rule> ConnectionCommand(UINT command, Box link)
{
    return {
        MenuBelowHotSpot(
            Blinking({ 86, 102, "btn_file" }), Xy(85, 140, 101, 122), 184, { 86, 125 }, command, MethodNext(1)),
        RightMenuIn(Xy(315, 371, 217, 271), 184, kMenuBelow, command, MethodNext(2)),
        PressIn(link, MethodNext(3)),
    };
}
