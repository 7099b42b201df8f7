// Group Policy opened from the Run dialog: "gpedit.msc" typed over the preset "cmd" (any letter case) and
// confirmed by OK (method 1) or Enter (method 2); a wrong command goes back to the desktop.

#include "questions/kit/step_tables.h"
#include "questions/s10/run_dialog.h"

namespace ctm1340 {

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
            Rules(frame, n, RunCommandRows(kRunFoot, typed));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1340, CTM1340);

} // namespace ctm1340
