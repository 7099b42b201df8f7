#include "questions/s05/taskbar_properties.h"

namespace ctm1014 {

// Tile the open windows vertically from the taskbar's context menu.
class CTM1014 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { RightMenuIn(
                    Xy(426, 566, 572, 598), kTaskbarMenu, kMenuAbove, 32784 /* 纵向平铺窗口(E) */, MethodTo(1, 2)) });
    }
};
STUDIO_QUESTION(1014, CTM1014);

} // namespace ctm1014
