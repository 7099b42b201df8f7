/*
 * Turns a Start menu entry into a rule: MakeStartMenu builds the menu and points the global hook
 * at its owner, and StartMenuItem then reads the controls straight from m_items. Panels holding
 * the item or the entries of through must therefore be built before the call.
 */
#include "questions/kit/start_menu_rows.h"

CTbXPSMenu* MakeStartMenu(CFrame* frame, GetTbXPSMenu hook)
{
    auto* menu = new CTbXPSMenu(frame, 0, 0); // resets the hook, so it is set after
    menu->BuildMainPanel();
    g_pfnGetTbXPSMenu = hook;
    return menu;
}

Rule StartMenuItem(CFrame* frame, CTbXPSMenu* menu, int item, Lead lead, std::vector<int> through)
{
    std::vector<CButtonST*> blink { menu->m_pStartButton };
    for (int entry : through)
        blink.push_back(menu->m_items[entry]);
    // Copied before the item joins blink, so the path excludes the target: through {6, 29} with
    // item 54 gives Start, #6, #29 here, while #54 only blinks.
    std::vector<CWnd*> way(blink.begin(), blink.end());
    blink.push_back(menu->m_items[item]);
    frame->m_blinkCtrls.insert(frame->m_blinkCtrls.end(), blink.begin(), blink.end());
    return {
        .on = On::Click, .control = menu->m_items[item], .through = way, .effect = CloseXPStartMenu, .lead = lead
    };
}

Rule StartMenuItemMenu(
    CFrame* frame, CTbXPSMenu* menu, int item, MenuChoice choice, Lead lead, std::vector<int> through)
{
    // The base rule already registers the blinking controls; only the trigger and the pop-up menu
    // change here.
    Rule rule = StartMenuItem(frame, menu, item, lead, std::move(through));
    rule.on = On::HotSpotRightButton;
    rule.menu = std::move(choice);
    return rule;
}

Rule StartMenuClosesOnPress() { return { .on = On::Press, .effect = CloseXPStartMenu }; }
