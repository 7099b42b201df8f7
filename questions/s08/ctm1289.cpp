#include "questions/s08/control_panel_rows.h"

namespace ctm1289 {

// A printer paused with its menu.
class CTM1289 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { PrinterMenu(Xy(399, 431, 149, 194), 33051 /* 暂停打印(&G) */, MethodTo(1, 2)) });
    }
};
STUDIO_QUESTION(1289, CTM1289);

} // namespace ctm1289
