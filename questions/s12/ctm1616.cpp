// A wizard started from the Start menu's System Tools: its second choice, a point on a page, a box ticked,
// Finish, then Close. A wrong choice, Cancel and the close box go back to the desktop.
#include "questions/kit/step_tables.h"
#include "questions/s12/wizard_page.h"

namespace ctm1616 {

constexpr int kSystemTools = 49; // the Accessories panel's 系统工具
constexpr int kWizardItem = 73; // the System Tools panel's second entry

// Forward rows use MethodNext(1), while Back and the ways out name a fixed step, so renumbering a
// step means changing every ShowStep that points to it.
class CTM1616 : public CFrameMgr {
public:
    // Builds step n alone; a number outside 1 to 8 gets its frame but no rows.
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                StartMenuLaunch(frame, n, kWizardItem, MethodNext(1), { kAllPrograms, kAccessories, kSystemTools }));
            break;
        case 2:
            Rules(frame, n, kWizardFoot.Rows({ kWizardFoot.BlinkingNext(MethodNext(1)) }, 1));
            break;
        case 3: {
            // No choice is passed, so option 0 starts selected and Next on the untouched page goes
            // to step 1.
            const auto what = OptionButtons(frame, { { 193, 246, 206, 258 }, { 193, 276, 206, 289 } });
            // Both Next rows share one hot-spot: OnlyChosen(what, 1) wants option 0 clear and
            // option 1 ticked, and Otherwise takes every other state. The last argument, 1, is the
            // step that Cancel and the close box return to.
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        kWizardFoot.BlinkingNext(MethodNext(1), OnlyChosen(what, 1)),
                        Otherwise(kWizardFoot.BlinkingNext(ShowStep(1))),
                        kWizardFoot.Previous(ShowStep(2)),
                    },
                    1));
            break;
        }
        case 4:
            // Next is drawn without a lead here; the press inside x 200-356, y 321-336 moves on.
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        ShownOnly(kWizardFoot.next),
                        PressIn(Xy(200, 356, 321, 336), MethodNext(1)),
                        kWizardFoot.Previous(ShowStep(3)),
                    },
                    1));
            break;
        case 5: {
            CButtonEx* box = CheckBox(frame, { 235, 340, 245, 350 });
            // Back goes to the options of step 3, passing over step 4.
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        ShownOnly(kWizardFoot.next),
                        ClickLeavingChecked(box, MethodNext(1)),
                        kWizardFoot.Previous(ShowStep(3)),
                    },
                    1));
            break;
        }
        case 6:
            Rules(frame, n,
                kWizardFoot.Rows({ kWizardFoot.BlinkingNext(MethodNext(1)), kWizardFoot.Previous(ShowStep(3)) }, 1));
            break;
        case 7:
            // This foot differs from kWizardFoot only in its forward picture, btn_finish at the
            // same place.
            Rules(frame, n,
                kWizardLastFoot.Rows(
                    { kWizardLastFoot.BlinkingNext(MethodNext(1)), kWizardLastFoot.Previous(ShowStep(4)) }, 1));
            break;
        case 8:
            // The wizard's foot is not used here, so the close box has its own place and row: it
            // returns to step 1, while btn_close leads on.
            Rules(frame, n,
                { ClickOn(Unclipped(Blinking({ 486, 171, "btn_close" })), MethodNext(1)),
                    PressIn(Xy(548, 568, 135, 155), ShowStep(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1616, CTM1616);

} // namespace ctm1616
