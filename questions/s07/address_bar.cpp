/*
 * Creates the edit first, because both gates keep its pointer.
 */
#include "questions/s07/address_bar.h"

std::vector<Rule> AddressBarOpens(CFrame* frame, const AddressBarAt& bar, CEditEx** edit)
{
    *edit = Edit(frame, bar.edit, { .text = "我的电脑" });
    // goPath must be written in upper case and enterPath in the form enterFold gives, or the
    // folded text cannot equal them.
    const Gate byGo { .control = *edit, .test = Gate::TextIs, .fold = Fold::Upper, .texts = { bar.goPath } };
    const Gate byEnter { .control = *edit, .test = Gate::TextIs, .fold = bar.enterFold, .texts = { bar.enterPath } };
    return {
        { .on = On::Click,
            .hotSpot = { bar.go.x, bar.go.y, "btn_next", true, bar.goTip },
            .when = { byGo },
            .lead = MethodNext(1) },
        { .on = On::Key, .key = VK_RETURN, .when = { byEnter }, .lead = MethodNext(2) },
    };
}
