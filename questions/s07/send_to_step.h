#pragma once
// The Send To questions: a right press on the item opens its context menu with "打开(&O)" in bold; the
// target of its "发送到(&N)" submenu records method 1 and shows step 2.

#include "questions/kit/explorer_rows.h"

inline void BuildSendToStep(CFrame* frame, int n, Box item, UINT menu, UINT target)
{
    if (n == 1)
        Rules(frame, n,
            { RightClickIn(item, { menu, { target }, kMenuBelow, { { MenuEdit::Default, 32794 } } }, MethodTo(1, 2)) });
}
