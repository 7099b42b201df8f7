// Start Paint from the Start menu (Accessories or the recently used programs), then View item 02 or Ctrl+L.
// Step 3 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1317 {

class CTM1317 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = AccessoriesStartMenu(frame, n);
            Rules(frame, n,
                {
                    AccessoriesItem(frame, menu, kPaint, MethodNext(1)),
                    StartMenuItem(frame, menu, kRecentPaint, MethodNext(2)),
                    StartMenuClosesOnPress(),
                });
            break;
        }
        case 2:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::View, 2 }, { KeyPress('L', kCtrl, MethodNext(2)) }));
            break;
        }
    }
};

STUDIO_QUESTION(1317, CTM1317);

} // namespace ctm1317
