#include "questions/s07/send_to_step.h"

namespace ctm1193 {

// Send the item to the removable disk.
class CTM1193 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildSendToStep(StepFrame(n), n, Rect(316, 485, 347, 527), 195, 33158 /* 可移动磁盘 (G:) */);
    }
};
STUDIO_QUESTION(1193, CTM1193);

} // namespace ctm1193
