#include "questions/s05/taskbar_properties.h"

namespace ctm1018 {

// Show the Quick Launch toolbar.
class CTM1018 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { RightMenuIn(Xy(429, 680, 570, 598), kTaskbarMenu, kMenuBelow, 32779 /* 工具栏 > 快速启动(Q) */,
                    MethodTo(1, 2)) });
    }
};
STUDIO_QUESTION(1018, CTM1018);

} // namespace ctm1018
