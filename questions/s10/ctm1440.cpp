// Repair a network connection: an icon selected, the folder opened from its context menu (183), the
// connection selected and repaired by the File button, its context menu or the task pane, then Close.

#include "questions/s10/connection_menu.h"

namespace ctm1440 {

class CTM1440 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(10, 68, 162, 217), MethodNext(1)) });
            break;
        case 2:
            Rules(
                frame, n, { RightMenuIn(Xy(10, 69, 164, 217), 183, kMenuBelow, 32894 /* 属性(&R) */, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(315, 367, 218, 270), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, ConnectionCommand(32913 /* 修复(&P) */, Xy(107, 197, 328, 347)));
            break;
        case 5:
            Rules(frame, n, { ClickOn(Blinking({ 516, 331, "btn_close" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1440, CTM1440);

} // namespace ctm1440
