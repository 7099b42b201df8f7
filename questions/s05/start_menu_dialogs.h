#pragma once
// The Start menu's properties dialog and its Customize Start Menu dialog: as the screenshots of CTM1026 to
// CTM1030 draw them, OK, Cancel and Apply drawn unclipped, and Customize Start Menu's close box a pixel
// taller than the family's; the steps that open and confirm them.

#include "questions/kit/dialog_foot.h"
#include "questions/kit/start_menu_properties.h"

#include <vector>

inline constexpr DialogFoot kUnclippedPropertiesFoot { Unclipped(kPOk), Unclipped(kPCancel), Unclipped(kPApply),
    kPropertiesClose };
inline constexpr DialogFoot kUnclippedCustomizeFoot { Unclipped(kCOk), Unclipped(kCCancel), {},
    Xy(406, 426, 151, 172) };

// The properties dialog again once Customize Start Menu (step 3) is confirmed: OK (ok) and Apply lead on,
// Customize goes back to step 3, Cancel and the close box (from x 377, a pixel wider than the family's) to
// step 1. CTM1026 and 1028 try Apply after Cancel, CTM1029 and 1030 right after OK.
inline std::vector<Rule> PropertiesAfterCustomize(HotSpotAt ok, ApplyRow apply)
{
    const bool applyFirst = apply == ApplyRow::AfterOk;
    std::vector<Rule> rows { ClickOn(ok, MethodNext(1)) };
    if (applyFirst)
        rows.push_back(kUnclippedPropertiesFoot.Apply(MethodNext(1)));
    rows.push_back(ClickOn(Unclipped(kPCustomize), ShowStep(3)));
    rows.push_back(kUnclippedPropertiesFoot.Cancel(ShowStep(1)));
    if (!applyFirst)
        rows.push_back(kUnclippedPropertiesFoot.Apply(MethodNext(1)));
    rows.push_back(PressIn(Xy(377, 398, 121, 141), ShowStep(1)));
    return rows;
}

// The properties dialog as it opens, with the foot its screenshot draws: Customize leads on (method 1);
// Cancel, OK and the close box go back to step 1.
inline std::vector<Rule> CustomizeFromProperties(const DialogFoot& foot)
{
    return {
        ClickOn(Blinking(kPCustomize), MethodNext(1)),
        foot.Cancel(ShowStep(1)),
        foot.Ok(ShowStep(1)),
        foot.Close(ShowStep(1)),
    };
}
