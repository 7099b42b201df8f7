// Run the Desktop Cleanup Wizard from the desktop's Arrange Icons By menu, go through its pages, then lock
// the desktop's web items from the same menu.

#include "questions/kit/step_tables.h"

namespace ctm1468 {

constexpr Box kDesktop = Xy(66, 795, 1, 566);
constexpr DialogFoot kWizardFoot { .cancel = Unclipped({ 504, 471, "btn_cancel" }),
    .close = Xy(565, 585, 121, 142),
    .next = Unclipped({ 419, 471, "btn_next" }),
    .previous = Unclipped({ 344, 471, "btn_up" }) };

class CTM1468 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(
                frame, n, { RightMenuIn(kDesktop, 154, kMenuBelow, 32844 /* 运行桌面清理向导(&R) */, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, kWizardFoot.Rows(kWizardFoot.BlinkingNext(MethodTo(1, 3)), 1));
            break;
        case 3:
            Rules(frame, n,
                kWizardFoot.Rows({ kWizardFoot.BlinkingNext(MethodTo(1, 4)), kWizardFoot.Previous(ShowStep(2)) }, 1));
            break;
        case 4:
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        ClickOn(Blinking(Unclipped({ 419, 471, "btn_finish" })), MethodTo(1, 5)),
                        kWizardFoot.Previous(ShowStep(3)),
                    },
                    1));
            break;
        case 5:
            Rules(frame, n,
                { RightMenuIn(kDesktop, 154, kMenuBelow, 32843 /* 在桌面上锁定Web项目(&I) */, MethodTo(1, 6)) });
            break;
        }
    }
};

STUDIO_QUESTION(1468, CTM1468);

} // namespace ctm1468
