#include "questions/s05/taskbar_properties.h"

namespace ctm1012 {

// Cascade the open windows from the taskbar's context menu.
class CTM1012 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { RightMenuIn(
                    Xy(427, 567, 572, 598), kTaskbarMenu, kMenuAbove, 32782 /* 层叠窗口(S) */, MethodTo(1, 2)) });
    }
};
STUDIO_QUESTION(1012, CTM1012);

} // namespace ctm1012
