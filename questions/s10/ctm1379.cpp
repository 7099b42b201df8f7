// Local Security Policy: the Guest account added to a user right, its name typed in any letter case.

#include "questions/s10/security_policy.h"

namespace ctm1379 {

const PolicyChain kChain {
    .category = Span("[232,352]", "[426,465]"),
    .adminTools = Span("[340,429]", "[423,454]"),
    .consoleIcon = Span("[217,279]", "[118,178]"),
    .treeFolder = Span("[24,94]", "[149,163]"),
    .subFolder = Span("[182,273]", "[120,133]"),
    .policyRow = Span("[182,346]", "[374,389]"),
    .policyRowMenu = Span("[182,346]", "[374,389]"),
};

// The user right's properties, and Select Users on top of it.
const DialogFoot kRightFoot { .ok = { 357, 474, "btn_ok" },
    .cancel = { 438, 474, "btn_qx" },
    .apply = { 519, 474, "btn_app" },
    .close = Span("[576,596]", "[73,93]") };
const DialogFoot kUsersFoot {
    .ok = { 494, 316, "btn_ok1" }, .cancel = { 575, 316, "btn_qx1" }, .close = Span("[637,657]", "[103,123]")
};

class CTM1379 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 8: // the right's properties: Add
            Rules(frame, n, kRightFoot.Rows(ClickOn(Blinking({ 223, 368, "btn_add" }), MethodNext(1)), 7));
            return;
        case 9: { // choosing the account: its name typed, then OK
            CEditEx* name = TableEdit(frame, { 219, 255, 551, 305 }, "", kEditText);
            Rules(frame, n,
                {
                    kUsersFoot.BlinkingOk(MethodNext(1), { TextGate(name, { "guest" }, Fold::Lower) }),
                    Otherwise(kUsersFoot.Ok(ShowStep(8))),
                    kUsersFoot.Cancel(ShowStep(8)),
                    kUsersFoot.Close(ShowStep(8)),
                });
            return;
        }
        case 10: // the account added: OK or Apply
            Rules(frame, n,
                {
                    kRightFoot.BlinkingOk(MethodNext(1)),
                    kRightFoot.Apply(MethodNext(1)),
                    kRightFoot.Cancel(ShowStep(7)),
                    kRightFoot.Close(ShowStep(7)),
                });
            return;
        default:
            PolicyChainStep(frame, n, kChain);
        }
    }
};

STUDIO_QUESTION(1379, CTM1379);

} // namespace ctm1379
