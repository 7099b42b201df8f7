#include "questions/kit/dialog_foot.h"
#include "questions/s07/system_tools_step.h"

namespace ctm1250 {

// A restore point from System Tools: the second option and Next, the description "raw" (letters in any
// case) and Create.

constexpr DialogFoot kWizardFoot { .cancel = { 640, 521, "btn_qx" } };

class CTM1250 : public CSystemToolsQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            BuildSystemToolsStep(frame, kSystemRestoreItem);
            break;
        case 2: {
            CButtonEx* restore = RadioButton(frame, { 435, 172, 451, 189 }, { .checked = true });
            CButtonEx* create = RadioButton(frame, { 435, 198, 451, 215 });
            Rules(frame, n,
                kWizardFoot.Rows(GatedClickOn(Blinking({ 504, 521, "btn_next" }),
                                     { { restore, Gate::Unchecked }, { create, Gate::Checked } }, MethodNext(1)),
                    1));
            break;
        }
        case 3: {
            CEditEx* description = Edit(frame, { 119, 235, 533, 253 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 543, 521, "btn_creat" }),
                        { { .control = description, .test = Gate::TextIs, .fold = Fold::Lower, .texts = { "raw" } } },
                        MethodNext(1)),
                    kWizardFoot.Cancel(ShowStep(1)),
                    ClickOn({ 408, 521, "btn_up" }, ShowStep(2)),
                });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1250, CTM1250);

} // namespace ctm1250
