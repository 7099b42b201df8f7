// The computer renamed: System Properties' Computer Name tab (the tab, or My Computer's menu), Change,
// the name "sales-pc" (any case) and the workgroup "R&D" (any case) typed, two messages, OK and No to
// the prompt to restart.

#include "questions/kit/step_tables.h"

namespace {

const Box kPropertiesClose = Span("[414,435]", "[34,55]");

class CTM1400 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // System Properties' General tab
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 82, 66, "btn_internet" }), MethodNext(1)),
                    PressIn(Span("[28,119]", "[154,175]"), MethodNext(2)),
                    RightMenuIn(Span("[1,18]", "[1,22]"), 279, kMenuBelow, 33766 /* 属性 (&R) */, MethodTo(1, 2)),
                    ClickOn({ 196, 497, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 277, 497, "btn_cancel" }, ShowStep(1)),
                });
            break;
        case 2: // the Computer Name tab: Change
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 395, 350, "btn_change" }), MethodNext(1)),
                    ClickOn({ 262, 537, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 343, 537, "btn_cancel" }, ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        case 3: { // the new name and workgroup; Cancel closes the dialog
            CEditEx* name = TableEdit(frame, { 108, 209, 402, 226 }, "manager", kEditText);
            CEditEx* workgroup = TableEdit(frame, { 139, 387, 387, 403 }, "MSHOME", kEditText);
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 250, 428, "btn_ok" }),
                        { TextGate(name, { "sales-pc" }, Fold::Lower), TextGate(workgroup, { "R&D" }, Fold::Upper) },
                        MethodNext(1)),
                    ClickOn({ 331, 428, "btn_cancel" }, ShowStep(2)),
                    PressIn(Span("[480,501]", "[74,94]"), ShowStep(1)),
                });
            break;
        }
        case 4: // welcome to the workgroup
            Rules(frame, n,
                { ClickOn(Blinking({ 366, 341, "btn_ok" }), MethodNext(1)),
                    PressIn(Span("[391,412]", "[103,124]"), ShowStep(3)) });
            break;
        case 5: // restart to take effect
            Rules(frame, n, { ClickOn(Blinking({ 366, 341, "btn_ok" }), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n,
                { ClickOn(Blinking({ 196, 497, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 277, 497, "btn_cancel" }, ShowStep(1)) });
            break;
        case 7: // restart now? No
            Rules(frame, n,
                { ClickOn(Blinking({ 407, 346, "btn_no" }), MethodNext(1)), PressIn(kPropertiesClose, ShowStep(1)) });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1400, CTM1400);
