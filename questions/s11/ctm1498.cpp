// In Taskbar and Start Menu Properties, reached through three screens, go to the Start menu tab, its
// Customize dialog and the Advanced tab, scroll the list down, set one box and one option and confirm both
// dialogs.

#include "questions/kit/start_menu_properties.h"
#include "questions/kit/step_tables.h"

namespace ctm1498 {

constexpr Box kClose = Xy(378, 399, 121, 141); // the properties dialog's close box as drawn here
constexpr HotSpotAt kStartMenuTab { 60, 153, "btn_start" };
constexpr HotSpotAt kCustomizeOnTaskbarTab { 296, 484, "btn_dingyi" };
constexpr HotSpotAt kCustomize { 302, 388, "btn_dingyi" };

class CTM1498 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(23, 138, 163, 185), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { PressIn(Xy(228, 352, 180, 231), MethodNext(1)), PressIn(Xy(47, 135, 174, 193), ShowStep(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(230, 399, 396, 432), MethodNext(1)) });
            break;
        case 4: // the taskbar tab
            Rules(frame, n,
                {
                    ClickOn(Blinking(kStartMenuTab), MethodNext(1)),
                    ShownOnly(kCustomizeOnTaskbarTab), // leads to the step already showing
                    ClickOn(kPOk, ShowStep(3)),
                    ClickOn(kPCancel, ShowStep(3)),
                    PressIn(kClose, ShowStep(3)),
                });
            break;
        case 5: // the Start menu tab
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCustomize), MethodNext(1)),
                    ClickOn(kTTaskbar, ShowStep(4)),
                    ClickOn(kPOk, ShowStep(3)),
                    ClickOn(kPCancel, ShowStep(3)),
                    PressIn(kClose, ShowStep(3)),
                });
            break;
        case 6: // Customize Start Menu, General tab
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCAdvanced), MethodNext(1)),
                    ClickOn(kCOk, ShowStep(5)),
                    ClickOn(kCCancel, ShowStep(5)),
                    PressIn(kCustomizeClose, ShowStep(5)),
                });
            break;
        case 7: { // the Advanced tab: its list scrolled to 2 or more; a late notice leaves step 8 showing
            CScrollBarEx* list = ScrollBar(frame, { 392, 308, 407, 413 }, { .max = 6 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = list,
                        .when = { { list, Gate::PosAtLeast, 2 } },
                        .lead = { .method = 1, .methodStep = 7, .move = Lead::To, .step = 8 } },
                    ClickOn(kCGeneral, ShowStep(6)),
                    ClickOn(kCOk, ShowStep(5)),
                    ClickOn(kCCancel, ShowStep(5)),
                    PressIn(kCustomizeClose, ShowStep(5)),
                });
            break;
        }
        case 8: { // the first box ticked and the third option chosen; the second box and option are not read
            CButtonEx* first = CheckBox(frame, { 60, 309, 70, 319 });
            CheckBox(frame, { 60, 325, 70, 335 }, { .checked = true });
            CButtonEx* option1 = RadioButton(frame, { 78, 356, 91, 368 }, { .checked = true });
            RadioButton(frame, { 78, 372, 91, 385 });
            CButtonEx* option3 = RadioButton(frame, { 78, 388, 91, 400 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking(kCOk),
                        { { option1, Gate::Unchecked }, { option3, Gate::Checked }, { first, Gate::Checked } },
                        MethodNext(1)),
                    ClickOn(kCCancel, ShowStep(5)),
                    PressIn(kCustomizeClose, ShowStep(5)),
                });
            break;
        }
        case 9:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPOk), MethodNext(1)),
                    ClickOn(kCustomize, ShowStep(5)),
                    ClickOn(kPCancel, ShowStep(3)),
                    ClickOn(kPApply, MethodNext(1)),
                    PressIn(kClose, ShowStep(3)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1498, CTM1498);

} // namespace ctm1498
