#pragma once
// The Display Properties questions (CTM1530, 1531, 1578, 1580, 1617, 1618): the dialog and the dialogs it
// opens stand at the same places in every one of them.

#include "questions/kit/kit.h"

// Display Properties' tabs at y 66, each its tab's size.
inline constexpr HotSpotAt kDesktopTab {
    .x = 82, .y = 66, .stem = "btn_desktop", .blink = true, .width = 47, .height = 21
};
inline constexpr HotSpotAt kScreenSaverTab {
    .x = 129, .y = 66, .stem = "btn_pmbhcx", .blink = true, .width = 84, .height = 21
};
inline constexpr HotSpotAt kAppearanceTab {
    .x = 213, .y = 66, .stem = "btn_waiguan", .blink = true, .width = 48, .height = 21
};
inline constexpr HotSpotAt kSettingsTab {
    .x = 261, .y = 66, .stem = "btn_set", .blink = true, .width = 45, .height = 21
};
// The Advanced dialog's tabs at y 82.
inline constexpr HotSpotAt kMonitorTab {
    .x = 145, .y = 82, .stem = "btn_jsq", .blink = true, .width = 48, .height = 21
};
inline constexpr HotSpotAt kTroubleshootTab {
    .x = 193, .y = 82, .stem = "btn_ynjd", .blink = true, .width = 60, .height = 21
};

// The Settings tab's Advanced dialog, its OK, Cancel and Apply at y 466.
inline constexpr DialogFoot kAdvancedFoot { { 197, 466, "btn_ok" }, { 278, 466, "btn_qx" }, { 359, 466, "btn_app" } };
// Its close box.
inline constexpr Box kAdvancedClose = Xy(415, 436, 50, 70);
// Display Properties' close box, where the dialog stands at (0, 29) of the screen.
inline constexpr Box kDisplayClose = Xy(401, 422, 34, 54);
