#pragma once
// The classic Start menu questions: the Start button's menu (145) opens Taskbar and Start Menu Properties,
// whose classic option is chosen and customised; the customise dialog's add or remove work follows, and
// the customise dialog and the properties dialog are confirmed at the end. Each question draws the
// dialogs a pixel or two apart, so every helper takes the places its table gives.

#include "questions/kit/start_menu_properties.h"

#include <vector>

// Step 1: a right click on the Start button in start, 属性 of menu 145 (opening upwards) opens step 2.
inline std::vector<Rule> ClassicStartButton(Box start)
{
    return { RightMenuIn(start, kStartButtonMenu, kMenuAbove, 32788 /* 属性 */, MethodTo(1, 2)) };
}

// Step 2: the classic option chosen moves on; OK, cancel, Customize (for the other style) and the close
// box go back to the desktop.
inline std::vector<Rule> ClassicOptionStep(HotSpotAt cancel, Box close)
{
    return {
        PressIn(Xy(20, 154, 455, 471), MethodNext(1)),
        ClickOn(kPOk, ShowStep(1)),
        ClickOn(cancel, ShowStep(1)),
        ClickOn(kPCustomize, ShowStep(1)),
        PressIn(close, ShowStep(1)),
    };
}

// The classic option's Customize button, where the properties dialog shows it once the option is chosen.
inline constexpr HotSpotAt kClassicCustomize { 302, 454, "btn_zidingyi" };

// Step 3: the classic option's Customize moves on; cancel, OK, apply and the close box go back to the
// desktop.
inline std::vector<Rule> ClassicCustomizeStep(HotSpotAt cancel, HotSpotAt apply, Box close)
{
    return {
        ClickOn(Blinking(kClassicCustomize), MethodNext(1)),
        ClickOn(cancel, ShowStep(1)),
        ClickOn(kPOk, ShowStep(1)),
        ClickOn(apply, ShowStep(1)),
        PressIn(close, ShowStep(1)),
    };
}

// The last step: OK or Apply of the properties dialog ends the question; cancel and the close box go back
// to the desktop, Customize to the customise dialog (step customize) to do the work again.
inline std::vector<Rule> ClassicConfirmStep(HotSpotAt cancel, HotSpotAt apply, int customize)
{
    return {
        ClickOn(Blinking(kPOk), MethodNext(1)),
        ClickOn(apply, MethodNext(1)),
        ClickOn(cancel, ShowStep(1)),
        ClickOn(kClassicCustomize, ShowStep(customize)),
        PressIn(kPropertiesClose, ShowStep(1)),
    };
}
