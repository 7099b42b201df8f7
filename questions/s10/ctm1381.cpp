// Local Security Policy: the password complexity policy switched from 已停用 to 已启用.

#include "questions/s10/security_policy.h"

namespace ctm1381 {

// Hands every step but 8 to PolicyChainStep, with the areas in kChain, and builds step 8 itself as
// the policy's setting dialog. There the choice is judged only when OK is clicked: the right one
// leads on through MethodNext, and the other ways out show step 7.
const PolicyChain kChain {
    .category = Span("[233,351]", "[427,465]"),
    .adminTools = Span("[337,428]", "[422,452]"),
    .consoleIcon = Span("[215,278]", "[118,178]"),
    .treeFolder = Span("[23,94]", "[101,113]"),
    .subFolder = Span("[183,248]", "[102,116]"),
    .policyRow = Span("[182,332]", "[102,115]"),
    .policyRowMenu = Span("[182,332]", "[102,116]"),
};
// Its close box a pixel further left than the other policies'.
const DialogFoot kSettingFoot {
    .ok = kPolicySettingFoot.ok, .cancel = kPolicySettingFoot.cancel, .close = Span("[575,596]", "[145,165]")
};

class CTM1381 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n != 8) {
            PolicyChainStep(frame, n, kChain);
            return;
        }
        CButtonEx* enabled = RadioButton(frame, { 240, 272, 253, 285 });
        CButtonEx* disabled = RadioButton(frame, { 240, 295, 253, 308 }, { .checked = true });
        // The dialog starts with disabled checked, so OK clicked at once fails both gates and
        // falls to the Otherwise row, which shows step 7.
        Rules(frame, n,
            {
                kSettingFoot.BlinkingOk(MethodNext(1), { { enabled, Gate::Checked }, { disabled, Gate::Unchecked } }),
                Otherwise(kSettingFoot.Ok(ShowStep(7))),
                kSettingFoot.Cancel(ShowStep(7)),
                kSettingFoot.Close(ShowStep(7)),
            });
    }
};

STUDIO_QUESTION(1381, CTM1381);

} // namespace ctm1381
