// Local Security Policy: the Guest account added to a user right, its name typed in any letter case.

#include "questions/s10/security_policy.h"

namespace {

const PolicyChain kChain {
    .category = Span("[232,352]", "[426,465]"),
    .adminTools = Span("[340,429]", "[423,454]"),
    .consoleIcon = Span("[217,279]", "[118,178]"),
    .treeFolder = Span("[24,94]", "[149,163]"),
    .subFolder = Span("[182,273]", "[120,133]"),
    .policyRow = Span("[182,346]", "[374,389]"),
    .policyRowMenu = Span("[182,346]", "[374,389]"),
};

const Box kRightsClose = Span("[576,596]", "[73,93]");

class CTM1379 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 8: // the right's properties: Add
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 223, 368, "btn_add" }), MethodNext(1)),
                    ClickOn({ 357, 474, "btn_ok" }, ShowStep(7)),
                    ClickOn({ 438, 474, "btn_qx" }, ShowStep(7)),
                    PressIn(kRightsClose, ShowStep(7)),
                });
            return;
        case 9: { // choosing the account: its name typed, then OK
            CEditEx* name = TableEdit(frame, { 219, 255, 551, 305 }, "", kEditText);
            Rules(frame, n,
                {
                    GatedClickOn(
                        Blinking({ 494, 316, "btn_ok1" }), { TextGate(name, { "guest" }, Fold::Lower) }, MethodNext(1)),
                    Otherwise(ClickOn({ 494, 316, "btn_ok1" }, ShowStep(8))),
                    ClickOn({ 575, 316, "btn_qx1" }, ShowStep(8)),
                    PressIn(Span("[637,657]", "[103,123]"), ShowStep(8)),
                });
            return;
        }
        case 10: // the account added: OK or Apply
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 357, 474, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 519, 474, "btn_app" }, MethodNext(1)),
                    ClickOn({ 438, 474, "btn_qx" }, ShowStep(7)),
                    PressIn(kRightsClose, ShowStep(7)),
                });
            return;
        default:
            PolicyChainStep(frame, n, kChain);
        }
    }
};

} // namespace

STUDIO_QUESTION(1379, CTM1379);
