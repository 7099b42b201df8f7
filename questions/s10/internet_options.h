#pragma once
// Where the foot of Internet Options stands, by the way it was opened, and the browser's way to it.

#include "questions/kit/boxes.h"
#include "questions/kit/dialog_foot.h"
#include "questions/kit/menu_bar_rows.h"
#include "questions/kit/step_menus.h"

#include <vector>

// From the browser's Tools menu (CTM1347, 1435).
inline constexpr DialogFoot kBrowserOptionsFoot { .ok = { 198, 435, "btn_ok" },
    .cancel = { 279, 435, "btn_qx" },
    .apply = { 360, 435, "btn_app" },
    .close = Xy(417, 437, 17, 37) };

// From the Control Panel or the browser's desktop icon (CTM1437, 1439).
inline constexpr DialogFoot kInternetOptionsFoot { .ok = { 274, 537, "btn_ok" },
    .cancel = { 355, 537, "btn_qx" },
    .apply = { 436, 537, "btn_app" },
    .close = Xy(493, 513, 119, 139) };

// The browser's Tools > Internet Options (method 1) on its bar at (2, 27), a left press elsewhere closing
// the bar, then the step's other rows.
inline std::vector<Rule> BrowserToolsOptions(CFrame* frame, int n, std::vector<Rule> others = {})
{
    auto* bar = StepMenuBar<CMenu_IEMain>(frame, n, 2, 27);
    bar->BuildToolsMenu();
    std::vector<Rule> rows {
        MenuBarItem(bar, bar->m_pItemTools06, { bar->m_pTitleTools }, MethodNext(1)),
        MenuBarClosesOnPress(bar),
    };
    rows.insert(rows.end(), others.begin(), others.end());
    return rows;
}
