// The computer renamed: System Properties' Computer Name tab (the tab, or My Computer's menu), Change,
// the name "sales-pc" (any case) and the workgroup "R&D" (any case) typed, two messages, OK and No to
// the prompt to restart.

#include "questions/kit/step_tables.h"
#include "questions/kit/system_properties_dialog.h"

namespace ctm1400 {

// The Computer Name tab's table puts OK and Cancel lower; the changes dialog Change opens.
constexpr DialogFoot kNameTabFoot {
    .ok = { 262, 537, "btn_ok" }, .cancel = { 343, 537, "btn_cancel" }, .close = kSystemPropertiesFoot.close
};
const DialogFoot kChangesFoot {
    .ok = { 250, 428, "btn_ok" }, .cancel = { 331, 428, "btn_cancel" }, .close = Span("[480,501]", "[74,94]")
};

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
                    kSystemPropertiesFoot.Ok(ShowStep(1)),
                    kSystemPropertiesFoot.Cancel(ShowStep(1)),
                });
            break;
        case 2: // the Computer Name tab: Change
            Rules(frame, n, kNameTabFoot.Rows(ClickOn(Blinking({ 395, 350, "btn_change" }), MethodNext(1)), 1));
            break;
        case 3: { // the new name and workgroup; Cancel closes the dialog
            CEditEx* name = TableEdit(frame, { 108, 209, 402, 226 }, "manager", kEditText);
            CEditEx* workgroup = TableEdit(frame, { 139, 387, 387, 403 }, "MSHOME", kEditText);
            Rules(frame, n,
                {
                    kChangesFoot.BlinkingOk(MethodNext(1),
                        { TextGate(name, { "sales-pc" }, Fold::Lower), TextGate(workgroup, { "R&D" }, Fold::Upper) }),
                    kChangesFoot.Cancel(ShowStep(2)),
                    kChangesFoot.Close(ShowStep(1)),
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
                { kSystemPropertiesFoot.BlinkingOk(MethodNext(1)), kSystemPropertiesFoot.Cancel(ShowStep(1)) });
            break;
        case 7: // restart now? No
            Rules(frame, n,
                { ClickOn(Blinking({ 407, 346, "btn_no" }), MethodNext(1)), kSystemPropertiesFoot.Close(ShowStep(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1400, CTM1400);

} // namespace ctm1400
