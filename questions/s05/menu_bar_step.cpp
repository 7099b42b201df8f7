/*
 * Turns a menu item and the way to it into one click row.
 */
#include "questions/s05/menu_bar_step.h"

Rule MenuItemRow(CFrame* frame, CButtonST* item, std::vector<CButtonST*> way, WndCallback closes, Lead lead)
{
    frame->m_blinkCtrls.push_back(item);
    // Added backwards: for way {title, submenu} the blink order is item, submenu, title.
    frame->m_blinkCtrls.insert(frame->m_blinkCtrls.end(), way.rbegin(), way.rend());
    return {
        .on = On::Click,
        .control = item,
        .through = std::vector<CWnd*>(way.begin(), way.end()),
        .closes = closes,
        .lead = lead,
    };
}
