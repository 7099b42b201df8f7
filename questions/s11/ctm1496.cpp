// Change a setting on the Advanced page of a properties dialog opened by its icon: the settings list is
// scrolled down, the setting clicked, and OK or Apply confirms.

#include "questions/kit/step_tables.h"

namespace ctm1496 {

// The properties dialog; its table sends a press on a band at its right back, in place of a close box.
constexpr DialogFoot kPropertiesDialogFoot {
    .ok = { 208, 452, "btn_ok" }, .cancel = { 289, 452, "btn_qx" }, .apply = { 370, 452, "btn_app" }
};
constexpr Box kBack = Xy(427, 447, 411, 461);
constexpr Box kSetting = Xy(87, 335, 245, 260);

class CTM1496 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(212, 284, 118, 181), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 321, 66, "btn_gaoji" }), MethodNext(1)),
                    kPropertiesDialogFoot.Ok(ShowStep(1)),
                    kPropertiesDialogFoot.Cancel(ShowStep(1)),
                    PressIn(kBack, ShowStep(1)),
                });
            break;
        case 3: { // the list scrolled to 2 or more; a late notice leaves step 4 showing
            CScrollBarEx* list = ScrollBar(frame, { 401, 118, 416, 350 }, { .max = 6 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = list,
                        .when = { { list, Gate::PosAtLeast, 2 } },
                        .lead = { .method = 1, .methodStep = 3, .move = Lead::To, .step = 4 } },
                    kPropertiesDialogFoot.Ok(ShowStep(1)),
                    kPropertiesDialogFoot.Cancel(ShowStep(1)),
                    PressIn(kBack, ShowStep(1)),
                });
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    kPropertiesDialogFoot.Ok(ShowStep(1)),
                    kPropertiesDialogFoot.Cancel(ShowStep(1)),
                    PressIn(kSetting, MethodTo(1, 5)),
                    PressIn(kBack, ShowStep(1)),
                });
            break;
        case 5: // elsewhere in the list: the setting again, nothing confirmed
            Rules(frame, n,
                {
                    kPropertiesDialogFoot.BlinkingOk(MethodNext(1)),
                    kPropertiesDialogFoot.Cancel(ShowStep(1)),
                    kPropertiesDialogFoot.Apply(MethodNext(1)),
                    { .on = On::Press, .area = { Xy(87, 335, 116, 350) }, .except = kSetting, .lead = ShowStep(4) },
                    PressIn(kBack, ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1496, CTM1496);

} // namespace ctm1496
