#include "questions/s07/view_button.h"

Rule ViewButton(const ViewButtonAt& button, Lead lead)
{
    // The picture spans the live area from the button's corner, so that a press on the picture outside
    // that area is a near miss.
    const HotSpotAt hotSpot { .x = int(button.at.x),
        .y = int(button.at.y),
        .stem = "btn_look",
        .blink = true,
        .tip = "查看",
        .width = button.live.right - int(button.at.x) + 1,
        .height = button.live.bottom - int(button.at.y) + 1 };
    return {
        .on = On::Click,
        .area = { button.live },
        .hotSpot = hotSpot,
        .menu
        = MenuChoice { 191, { button.command }, kMenuBelow, { { MenuEdit::Check, button.ticked } }, button.menuAt },
        .lead = lead,
    };
}
