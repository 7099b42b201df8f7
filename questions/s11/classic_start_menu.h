#pragma once
// The classic Start menu questions: the Start button's menu (145) opens Taskbar and Start Menu Properties,
// whose classic option is chosen and customised; the customise dialog's add or remove work follows, and
// the customise dialog and the properties dialog are confirmed at the end. Each question draws the
// dialogs a pixel or two apart, so every helper takes the places its table gives.

#include "questions/kit/dialog_foot.h"
#include "questions/kit/start_menu_properties.h"

#include <vector>

// Step 1: a right click on the Start button in start, 属性 of menu 145 (opening upwards) opens step 2.
inline std::vector<Rule> ClassicStartButton(Box start)
{
    return { RightMenuIn(start, kStartButtonMenu, kMenuAbove, 32788 /* 属性 */, MethodTo(1, 2)) };
}

// The properties dialog's foot where the last step's table puts it; the earlier steps' tables put its
// Cancel, Apply and close box a pixel or two off, and each question gives those.
inline constexpr DialogFoot kClassicPropertiesFoot {
    .ok = kPOk, .cancel = kPCancel, .apply = kPApply, .close = kPropertiesClose
};

// Step 2: the classic option chosen moves on; OK, Cancel, Customize (for the other style) and the close
// box of the properties dialog go back to the desktop.
inline std::vector<Rule> ClassicOptionStep(const DialogFoot& properties)
{
    return {
        PressIn(Xy(20, 154, 455, 471), MethodNext(1)),
        properties.Ok(ShowStep(1)),
        properties.Cancel(ShowStep(1)),
        ClickOn(kPCustomize, ShowStep(1)),
        properties.Close(ShowStep(1)),
    };
}

// The classic option's Customize button, where the properties dialog shows it once the option is chosen.
inline constexpr HotSpotAt kClassicCustomize { 302, 454, "btn_zidingyi" };

// Step 3: the classic option's Customize moves on; Cancel, OK, Apply and the close box go back to the
// desktop; where a question has it so (elsewhere, a step), any other press on the dialog goes back there.
inline std::vector<Rule> ClassicCustomizeStep(const DialogFoot& properties, int elsewhere = 0)
{
    std::vector<Rule> rows {
        ClickOn(Blinking(kClassicCustomize), MethodNext(1)),
        properties.Cancel(ShowStep(1)),
        properties.Ok(ShowStep(1)),
        properties.Apply(ShowStep(1)),
        properties.Close(ShowStep(1)),
    };
    if (elsewhere > 0)
        rows.push_back(Otherwise({ .on = On::Press, .lead = ShowStep(elsewhere) }));
    return rows;
}

// The last step: OK or Apply of the properties dialog ends the question; Cancel and the close box go back
// to the desktop, Customize to the customise dialog (step customize) to do the work again.
inline std::vector<Rule> ClassicConfirmStep(const DialogFoot& properties, int customize)
{
    return {
        properties.BlinkingOk(MethodNext(1)),
        properties.Apply(MethodNext(1)),
        properties.Cancel(ShowStep(1)),
        ClickOn(kClassicCustomize, ShowStep(customize)),
        properties.Close(ShowStep(1)),
    };
}
