#include "questions/s05/open_icon_step.h"

Rule SelectIcon(Box icon) { return { .on = On::Press, .area = { icon }, .lead = Next(1) }; }

std::vector<Rule> OpenIcon(Box icon, Box menuArea, MenuChoice menu)
{
    return {
        { .on = On::DoubleClick, .area = { icon }, .lead = Next(1) },
        { .on = On::RightPress, .area = { menuArea }, .menu = std::move(menu), .lead = Next(2) },
        { .on = On::Key, .key = VK_RETURN, .lead = Next(3) },
    };
}
