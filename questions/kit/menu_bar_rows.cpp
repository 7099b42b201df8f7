/*
 * Turns a menu item and the path to it into one click rule, registering their hint blinking on the
 * frame.
 */
#include "questions/kit/menu_bar_rows.h"

Rule MenuItemRow(
    CFrame* frame, CButtonST* item, std::vector<CButtonST*> way, WndCallback closes, Lead lead, Blink blink)
{
    if (blink == Blink::Yes) {
        frame->m_blinkCtrls.push_back(item);
        // Appended in reverse: way { title, opener } leaves item, opener, title.
        frame->m_blinkCtrls.insert(frame->m_blinkCtrls.end(), way.rbegin(), way.rend());
    }
    return {
        .on = On::Click,
        .control = item,
        .through = std::vector<CWnd*>(way.begin(), way.end()),
        .effect = closes,
        .lead = lead,
    };
}
