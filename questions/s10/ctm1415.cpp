// System Restore switched off on every drive: Start, All Programs, Accessories, System Tools, System
// Restore, the option ticked and OK.

#include "questions/kit/step_tables.h"

namespace ctm1415 {

constexpr int kSystemToolsPanel = 49; // the Accessories panel's 系统工具
constexpr int kSystemRestore = 78; // the System Tools panel's 系统还原
const DialogFoot kRestoreFoot {
    .ok = { 196, 497, "btn_ok" }, .cancel = { 277, 497, "btn_qx" }, .close = Span("[415,435]", "[34,54]")
};

class CTM1415 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                StartMenuLaunch(
                    frame, n, kSystemRestore, MethodNext(1), { kAllPrograms, kAccessories, kSystemToolsPanel }));
            break;
        case 2: // the option clear
            Rules(frame, n, kRestoreFoot.Rows(PressIn(Span("[46,154]", "[141,159]"), MethodNext(1)), 1));
            break;
        case 3: // the option ticked: OK; a second click clears it
            Rules(frame, n,
                {
                    kRestoreFoot.BlinkingOk(MethodNext(1)),
                    PressIn(Span("[46,152]", "[141,159]"), ShowStep(2)),
                    kRestoreFoot.Cancel(ShowStep(1)),
                    kRestoreFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1415, CTM1415);

} // namespace ctm1415
