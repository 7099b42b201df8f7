#include "questions/s08/control_panel_rows.h"

namespace ctm1255 {

// The Control Panel opened with My Computer's 打开(O), then its switch to classic view.
class CTM1255 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // My Computer: 打开(O), the bold default
            Rules(frame, n, { ContextMenu({ Xy(17, 64, 87, 131) }, 187, 32794, 32794, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 119, 370, "btn_kzmb" }), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 142, 199, "btn_qiehuan" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1255, CTM1255);

} // namespace ctm1255
