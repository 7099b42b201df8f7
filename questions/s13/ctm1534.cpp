// Delete the Internet Explorer icon from the desktop: the icon chosen, Delete from its menu 274 (or the
// Delete key), and Yes.
#include "questions/kit/kit.h"

namespace ctm1534 {

class CTM1534 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(16, 61, 325, 384), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ContextMenu(
                        { Xy(12, 65, 327, 388) }, 274, 33688 /* 打开主页(&H) */, 32900 /* 删除(&D) */, MethodTo(1, 3)),
                    KeyPress(VK_DELETE, kKeyDown, MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    PressIn(Xy(325, 400, 346, 365), MethodNext(1)), // Yes
                    PressIn(Xy(405, 481, 345, 366), ShowStep(2)), // No
                });
            break;
        }
    }
};

STUDIO_QUESTION(1534, CTM1534);

} // namespace ctm1534
