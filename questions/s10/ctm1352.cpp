// Automatic Updates switched off: Control Panel from the Start menu, the Security Center, Automatic
// Updates and its fourth option.

#include "questions/s10/security_center.h"

namespace ctm1352 {

class CTM1352 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, StartMenuLaunch(frame, n, kControlPanelItem, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Span("[504,551]", "[175,223]"), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Span("[592,689]", "[213,243]"), MethodNext(1)) });
            break;
        case 4:
            AutomaticUpdatesStep(frame, n, 1, 3, 3);
            break;
        }
    }
};

STUDIO_QUESTION(1352, CTM1352);

} // namespace ctm1352
