#include "questions/kit/rows.h"

namespace ctm1040 {

// Click Show Desktop in the taskbar's quick-launch area.
class CTM1040 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(
                StepFrame(n), n, { ClickOn({ 128, 574, "taskandsm\\btn_desktop", true, "显示桌面" }, MethodNext(1)) });
    }
};
STUDIO_QUESTION(1040, CTM1040);

} // namespace ctm1040
