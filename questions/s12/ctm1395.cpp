// A dialog from the folder window's View menu: tick an entry, select a row, move it up, confirm, then a
// second entry of the View menu. Its buttons are drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1395 {

constexpr DialogFoot kDetailsFoot {
    .ok = Unclipped({ 392, 473, "btn_ok" }), .cancel = Unclipped({ 478, 473, "btn_qx" }), .close = Xy(538, 559, 64, 84)
};

class CTM1395 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, ViewItemRows(FolderBar(frame, n), 10, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n, kDetailsFoot.Rows(PressIn(Xy(254, 271, 254, 271), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n,
                {
                    PressIn(Xy(270, 305, 170, 187), MethodNext(1)),
                    kDetailsFoot.Ok(ShowStep(1)),
                    kDetailsFoot.Cancel(ShowStep(1)),
                    kDetailsFoot.Close(ShowStep(1)),
                    PressIn(Xy(257, 270, 257, 270), ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Unclipped(Blinking({ 478, 152, "btn_up" })), MethodNext(1)),
                    kDetailsFoot.Ok(ShowStep(1)),
                    kDetailsFoot.Cancel(ShowStep(1)),
                    PressIn(Xy(271, 301, 152, 167), ShowStep(3)),
                    kDetailsFoot.Close(ShowStep(1)),
                });
            break;
        case 5:
            Rules(frame, n, kDetailsFoot.Rows(kDetailsFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        case 6:
            Rules(frame, n, ViewItemRows(FolderBar(frame, n), 8, MethodNext(1)));
            break;
        }
    }
};

STUDIO_QUESTION(1395, CTM1395);

} // namespace ctm1395
