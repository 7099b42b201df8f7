// The clipboard viewer from Run: "clipbrd.exe" typed over "cmd" and confirmed (OK, or Enter with its case
// folded), then the viewer's Edit menu and Delete, and Yes.
#include "questions/s14/accessories_two.h"

namespace ctm1632 {

// The Run dialog.
constexpr DialogFoot kRunFoot { { 103, 535, "btn_ok" }, { 184, 535, "btn_qx" }, {}, Xy(324, 344, 396, 416) };

class CTM1632 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = StepStartMenu(frame, n);
            menu->BuildProgramsPanel();
            Rules(frame, n, { StartMenuItem(frame, menu, kRun, MethodNext(1)), StartMenuClosesOnPress() });
            break;
        }
        case 2: { // OK reads the name exactly, Enter with its case folded
            CEditEx* program = Edit(frame, { 74, 482, 319, 497 }, { .text = "cmd", .style = kEditPlain });
            Rules(frame, n,
                {
                    kRunFoot.BlinkingOk(MethodNext(1), { TextGate(program, { "clipbrd.exe" }) }),
                    Otherwise(kRunFoot.Ok(ShowStep(1))),
                    kRunFoot.Cancel(ShowStep(1)),
                    kRunFoot.Close(ShowStep(1)),
                    { .on = On::Key,
                        .key = VK_RETURN,
                        .when = { TextGate(program, { "clipbrd.exe" }, Fold::Lower) },
                        .lead = MethodNext(2) },
                });
            break;
        }
        case 3:
            Rules(frame, n, { PressIn(Xy(177, 200, 141, 163), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                { PressIn(Xy(325, 400, 340, 361), MethodNext(1)), PressIn(Xy(406, 481, 340, 361), ShowStep(3)) });
            break;
        }
    }
};

STUDIO_QUESTION(1632, CTM1632);

} // namespace ctm1632
