// Open Command Prompt through Run by typing "cmd", then close it by typing "exit". OK takes only the exact
// "cmd"; Enter takes it, and "exit", in any letter case. Step 4 is the finish screen.

#include "questions/kit/accessory_steps.h"

namespace ctm1332 {

const DialogFoot kRunFoot {
    .ok = { 104, 535, "btn_ok" }, .cancel = { 185, 535, "btn_qx" }, .close = Span("[325, 345]", "[396, 416]")
};

class CTM1332 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = StepStartMenu(frame, n);
            Rules(frame, n, { StartMenuItem(frame, menu, kRun, MethodNext(1)), StartMenuClosesOnPress() });
            break;
        }
        case 2: { // Run
            CEditEx* program = Edit(frame, { 75, 482, 320, 498 });
            Rules(frame, n,
                {
                    kRunFoot.BlinkingOk(MethodNext(1), { TextGate(program, { "cmd" }) }),
                    kRunFoot.Cancel(ShowStep(1)),
                    kRunFoot.Close(ShowStep(1)),
                    { .on = On::Key,
                        .key = VK_RETURN,
                        .when = { TextGate(program, { "cmd" }, Fold::Lower) },
                        .lead = MethodNext(2) },
                });
            break;
        }
        case 3: { // the console's command line
            CEditEx* command = Edit(frame, { 354, 170, 382, 182 });
            Rules(frame, n,
                { { .on = On::Key,
                    .key = VK_RETURN,
                    .when = { TextGate(command, { "exit" }, Fold::Lower) },
                    .lead = MethodNext(1) } });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1332, CTM1332);

} // namespace ctm1332
