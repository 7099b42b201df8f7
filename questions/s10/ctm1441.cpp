// A network connection's status, opened by the File button, its context menu or the task pane, then the
// connection disabled from the status dialog.

#include "questions/s10/connection_menu.h"

namespace ctm1441 {

class CTM1441 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(317, 370, 217, 269), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, ConnectionCommand(32912 /* 状态(&U) */, Xy(109, 230, 368, 385)));
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 320, 435, "btn_jinyong" }), MethodNext(1)),
                    ClickOn({ 500, 480, "btn_close" }, ShowStep(2)),
                    PressIn(Xy(557, 577, 95, 115), ShowStep(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1441, CTM1441);

} // namespace ctm1441
