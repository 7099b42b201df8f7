/*
 * Supplies the selecting and opening rows, and a builder that puts them on steps 1 and 2.
 */
#include "questions/s05/open_icon_step.h"

Rule SelectIcon(Box icon) { return { .on = On::Press, .area = { icon }, .lead = MethodNext(1) }; }

std::vector<Rule> OpenIcon(Box icon, Box menuArea, MenuChoice menu, EnterDown enter)
{
    return {
        { .on = On::DoubleClick, .area = { icon }, .lead = MethodNext(1) },
        { .on = On::RightPress, .area = { menuArea }, .menu = std::move(menu), .lead = MethodNext(2) },
        KeyPress(VK_RETURN, enter == EnterDown::Tested ? kKeyDown : 0u, MethodNext(3)),
    };
}

bool BuildOpenIconStep(CFrame* frame, int n, Box icon, Box menuArea, const MenuChoice& menu, EnterDown enter)
{
    if (n == 1)
        Rules(frame, n, { SelectIcon(icon) });
    else if (n == 2)
        Rules(frame, n, OpenIcon(icon, menuArea, menu, enter));
    // True exactly when rules were set above, so a caller can return at once and handle only steps
    // from 3 on.
    return n == 1 || n == 2;
}
