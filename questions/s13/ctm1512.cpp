// A printer's properties through its icon, the page behind the tab "btn_zhiz", a row of its list, Browse, a
// file chosen and opened, and OK.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1512 {

class CTM1512 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(231, 298, 434, 468), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 82, 66, "btn_zhiz" }), MethodNext(1)) });
            break;
        case 3:
            UnclippedRules(frame, n, { PressIn(Xy(45, 381, 238, 270), MethodNext(1)) });
            break;
        case 4:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 318, 380, "btn_browse" }), MethodNext(1)) });
            break;
        case 5:
            UnclippedRules(frame, n, { PressIn(Xy(352, 438, 329, 438), MethodNext(1)) });
            break;
        case 6:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 503, 415, "btn_open" }), MethodNext(1)) });
            break;
        case 7:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 181, 450, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1512, CTM1512);

} // namespace ctm1512
