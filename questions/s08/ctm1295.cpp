#include "questions/s08/control_panel_rows.h"

namespace ctm1295 {

// An item opened by a double-click, a row of its list selected and deleted with the row's button.
class CTM1295 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(383, 447, 377, 443), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(94, 782, 186, 202), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 709, 188, "btn_delete" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1295, CTM1295);

} // namespace ctm1295
