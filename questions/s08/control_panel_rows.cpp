#include "questions/s08/control_panel_rows.h"

Rule DesktopProperties(Lead lead, Box area)
{
    return { .on = On::RightPress, .area = { area }, .menu = DesktopMenu(32788 /* 属性(&R) */), .lead = lead };
}

Rule MenuAtFixedPoint(HotSpotAt title, Box cursorBox, MenuChoice menu, POINT fixed, Lead lead)
{
    menu.at = POINT { fixed.x, fixed.y + 1 };
    return { .on = On::Click, .area = { cursorBox }, .hotSpot = title, .menu = std::move(menu), .lead = lead };
}

Rule SelectionTo(CComboBox_Ex* combo, int index, Lead lead)
{
    return { .on = On::Change, .control = combo, .when = { { combo, Gate::Selected, index } }, .lead = lead };
}

Rule ClickLeavingChecked(CButtonEx* box, Lead lead)
{
    return { .on = On::Change, .control = box, .when = { { box, Gate::Checked } }, .lead = lead };
}

Rule TextChangeTo(CEditEx* edit, std::vector<std::string> texts, Fold fold, Lead lead)
{
    return { .on = On::Change, .control = edit, .when = { TextGate(edit, std::move(texts), fold) }, .lead = lead };
}

Rule RightButtonOn(HotSpotAt at, Lead lead) { return { .on = On::HotSpotRightButton, .hotSpot = at, .lead = lead }; }
