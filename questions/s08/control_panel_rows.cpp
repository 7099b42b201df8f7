/*
 * Fills Rule rows for two right-button actions: one opens a menu, the other leads on directly.
 */
#include "questions/s08/control_panel_rows.h"

Rule DesktopProperties(Lead lead, Box area)
{
    return { .on = On::RightPress, .area = { area }, .menu = DesktopMenu(32788 /* 属性(&R) */), .lead = lead };
}

Rule RightButtonOn(HotSpotAt at, Lead lead) { return { .on = On::HotSpotRightButton, .hotSpot = at, .lead = lead }; }
