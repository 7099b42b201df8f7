// The computer's properties from its icon's menu, the Advanced page, its Settings, the settings' list
// scrolled to its end, a box ticked and OK, and the properties confirmed.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1641 {

// Inside this namespace the name means these positions, with OK at (196, 497), and not the
// kPropertiesFoot at y 452 that second_series.h declares.
constexpr DialogFoot kPropertiesFoot { { 196, 497, "btn_ok" }, { 277, 497, "btn_cancel" } };
constexpr DialogFoot kSettingsFoot { { 173, 537, "btn_ok" }, { 254, 537, "btn_cancel" } };
// The two feet above carry no close box, so each step showing one of these dialogs has to add its
// own PressIn row for it.
const Box kPropertiesClose = Xy(414, 435, 34, 55);
const Box kSettingsClose = Xy(392, 412, 74, 95);

class CTM1641 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(
                frame, n, { RightMenuIn(Xy(12, 65, 84, 134), 187, kMenuBelow, 32894 /* 属性(R) */, MethodTo(1, 2)) });
            break;
        case 2:
            // Only btn_gaoji leads on. OK is too early here, so it goes back to step 1 just as
            // Cancel does.
            UnclippedRules(frame, n,
                {
                    ClickOn(Blinking({ 189, 66, "btn_gaoji" }), MethodNext(1)),
                    kPropertiesFoot.Ok(ShowStep(1)),
                    kPropertiesFoot.Cancel(ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        case 3:
            // OK, Cancel and the close box leave the dialog for step 1, but btn_changgui only
            // changes the page and so returns to step 2.
            UnclippedRules(frame, n,
                {
                    ClickOn(Blinking({ 326, 175, "btn_set" }), MethodNext(1)),
                    kPropertiesFoot.Ok(ShowStep(1)),
                    kPropertiesFoot.Cancel(ShowStep(1)),
                    ClickOn({ 33, 66, "btn_changgui" }, ShowStep(2)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        case 4: { // the list's end is the bar's highest position, which only its thumb reaches
            // The bar starts at 0 of 10, so the learner has to move it before the row for position
            // 10 can act and show step 5.
            CScrollBarEx* bar = ScrollBar(frame, { 378, 259, 394, 428 }, { .max = 10, .pos = 0 });
            UnclippedRules(frame, n,
                {
                    PositionTo(bar, 10, MethodTo(1, 5)),
                    kSettingsFoot.Ok(ShowStep(3)),
                    kSettingsFoot.Cancel(ShowStep(3)),
                    PressIn(kSettingsClose, ShowStep(3)),
                });
            break;
        }
        case 5: {
            CButtonEx* box = CheckBox(frame, { 82, 388, 92, 398 });
            // OK reads the box when it is clicked and leads on to step 6 only if it is ticked.
            // Leaving the settings dialog by Cancel or the close box returns to step 3, the page
            // that opened it, not to step 1.
            UnclippedRules(frame, n,
                {
                    kSettingsFoot.BlinkingOk(MethodNext(1), { { box, Gate::Checked } }),
                    kSettingsFoot.Cancel(ShowStep(3)),
                    PressIn(kSettingsClose, ShowStep(3)),
                });
            break;
        }
        case 6:
            // The properties dialog again, now with the settings confirmed: OK leads on, where in
            // steps 2 and 3 it went back to step 1.
            UnclippedRules(frame, n,
                {
                    kPropertiesFoot.BlinkingOk(MethodNext(1)),
                    kPropertiesFoot.Cancel(ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1641, CTM1641);

} // namespace ctm1641
