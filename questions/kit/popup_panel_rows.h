#pragma once
// The Movie Maker pop-up panels (the clip's CPopMMJJ and the storyboard's CPopMMQjty) as rows: a right
// press in the row's area shows the step's panel at the pointer (left of it when it would reach x 800,
// above it when it would reach y 600), a click on the accepted item hides it and leads on, any left press
// on the step window hides it (unless the row says PanelPress::Stays), and the other items keep their own
// click, which only hides it.
//
//   auto* popup = StepPopup<CPopMMQjty>(frame, n);
//   Rules(frame, n, { PanelItemRow(popup, 7, { Xy(11, 163, 394, 508) }, MethodNext(1)) });

#include "questions/kit/step_menus.h"

#include <vector>

// Whether a left press on the step window hides the panel (the default) or leaves it to its items, where
// the step's left press belongs to something else (a drag).
enum class PanelPress { Hides, Stays };

// The row of item number item (01 is 1) of popup, shown by a right press in area; the item blinks.
template <class Popup>
Rule PanelItemRow(Popup* popup, int item, std::vector<Box> area, Lead lead, PanelPress press = PanelPress::Hides)
{
    CButtonST* button = popup->m_items[item - 1];
    popup->m_pFrame->m_blinkCtrls.push_back(button);
    return { .on = On::PanelItem,
        .area = std::move(area),
        .control = button,
        .panel = popup->m_pPanel,
        .panelStays = press == PanelPress::Stays,
        .lead = lead };
}
