// In the player: one button of its task bar. Step 2 is the finish screen.

#include "questions/kit/media_player_rows.h"

namespace ctm1362 {

class CTM1362 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { ClickOn(Blinking({ 10, 69, "btn_xscdl" }), MethodNext(1)) });
    }
};

STUDIO_QUESTION(1362, CTM1362);

} // namespace ctm1362
