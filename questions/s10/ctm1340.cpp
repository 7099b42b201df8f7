// Group Policy opened from the Run dialog: "gpedit.msc" typed over the preset "cmd" (any letter case) and
// confirmed by OK (method 1) or Enter (method 2); a wrong command goes back to the desktop.

#include "questions/kit/step_tables.h"

namespace {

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
                    GatedClickOn(Blinking({ 103, 535, "btn_ok" }), { typed }, MethodNext(1)),
                    Otherwise(ClickOn({ 103, 535, "btn_ok" }, ShowStep(1))),
                    { .on = On::Key, .key = VK_RETURN, .when = { typed }, .lead = MethodNext(2) },
                    Otherwise(KeyPress(VK_RETURN, 0, ShowStep(1))),
                    ClickOn({ 184, 535, "btn_qx" }, ShowStep(1)),
                    ShownOnly({ 265, 535, "btn_ll" }),
                    PressIn(Span("[323,344]", "[396,416]"), ShowStep(1)),
                });
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1340, CTM1340);
