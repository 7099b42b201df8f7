#include "questions/s05/taskbar_properties.h"

namespace ctm1013 {

// Tile the open windows horizontally from the taskbar's context menu.
class CTM1013 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { RightMenuIn(
                    Xy(425, 567, 570, 598), kTaskbarMenu, kMenuAbove, 32783 /* 横向平铺窗口(H) */, MethodTo(1, 2)) });
    }
};
STUDIO_QUESTION(1013, CTM1013);

} // namespace ctm1013
