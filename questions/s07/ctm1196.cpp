#include "questions/s07/send_to_step.h"

namespace ctm1196 {

// Send the item to a desktop shortcut.
class CTM1196 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildSendToStep(StepFrame(n), n, Rect(299, 408, 365, 451), 195, 32955 /* 桌面快捷方式 */);
    }
};
STUDIO_QUESTION(1196, CTM1196);

} // namespace ctm1196
