// Group Policy opened from the Run dialog: "gpedit.msc" typed over the preset "cmd" (any letter case) and
// confirmed by OK (method 1) or Enter (method 2); a wrong command goes back to the desktop.

#include "questions/kit/step_tables.h"

namespace {

const DialogFoot kRunFoot {
    .ok = { 103, 535, "btn_ok" }, .cancel = { 184, 535, "btn_qx" }, .close = Span("[323,344]", "[396,416]")
};

class CTM1340 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, StartMenuLaunch(frame, n, kRunItem, MethodNext(1)));
            break;
        case 2: {
            const Gate typed = TextGate(TableEdit(frame, { 74, 482, 318, 497 }, "cmd"), { "gpedit.msc" }, Fold::Lower);
            Rules(frame, n,
                {
                    kRunFoot.BlinkingOk(MethodNext(1), { typed }),
                    Otherwise(kRunFoot.Ok(ShowStep(1))),
                    { .on = On::Key, .key = VK_RETURN, .when = { typed }, .lead = MethodNext(2) },
                    Otherwise(KeyPress(VK_RETURN, 0, ShowStep(1))),
                    kRunFoot.Cancel(ShowStep(1)),
                    ShownOnly({ 265, 535, "btn_ll" }),
                    kRunFoot.Close(ShowStep(1)),
                });
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1340, CTM1340);
