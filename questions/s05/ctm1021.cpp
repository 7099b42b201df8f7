/*
 * Builds a four-step exercise, one step per call of BuildStep, where the lead on a row either
 * moves on under method 1 or shows an earlier step. No control holds the chosen style: the step
 * number stands for it, 2 before the choice and 3 after it.
 */
#include "questions/kit/dialog_foot.h"
#include "questions/kit/start_menu_properties.h"

namespace ctm1021 {

// Choose the other Start-menu style, confirm, and open the Start menu.

constexpr DialogFoot kTaskbarPropertiesFoot { kPOk, kPCancel, kPApply, kPropertiesClose };

class CTM1021 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(MethodTo(1, 2)) });
            break;
        case 2:
            // OK goes back to step 1 here, as Cancel does, because the style has not been chosen
            // yet.
            Rules(frame, n,
                {
                    PressIn(Xy(24, 154, 457, 473), MethodTo(1, 3)), // the style option
                    kTaskbarPropertiesFoot.Close(ShowStep(1)),
                    kTaskbarPropertiesFoot.Cancel(ShowStep(1)),
                    kTaskbarPropertiesFoot.Ok(ShowStep(1)),
                });
            break;
        case 3:
            // OK and Apply both lead to step 4 under method 1, while Cancel and the close box
            // return to step 1.
            Rules(frame, n,
                {
                    PressIn(Xy(23, 130, 391, 407), ShowStep(2)), // the first style option again
                    kTaskbarPropertiesFoot.Close(ShowStep(1)),
                    kTaskbarPropertiesFoot.BlinkingOk(MethodNext(1)),
                    kTaskbarPropertiesFoot.Cancel(ShowStep(1)),
                    kTaskbarPropertiesFoot.Apply(MethodNext(1)),
                });
            break;
        case 4:
            Rules(frame, n, { ClickOn(Blinking(kStart), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1021, CTM1021);

} // namespace ctm1021
