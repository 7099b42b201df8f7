#include "questions/kit/rows.h"

namespace ctm1020 {

// Close a group of taskbar buttons from the group's context menu (140).
class CTM1020 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { RightMenuIn(Xy(351, 510, 570, 598), 140, kMenuAbove, 32792 /* 关闭组(C) */, MethodTo(1, 2)) });
    }
};
STUDIO_QUESTION(1020, CTM1020);

} // namespace ctm1020
