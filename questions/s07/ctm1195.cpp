#include "questions/s07/send_to_step.h"

namespace ctm1195 {

// Send the item to the floppy disk, from the menu of a file.
class CTM1195 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildSendToStep(StepFrame(n), n, Rect(455, 183, 505, 239), 218, 32958 /* 3.5 软盘 (A:) */);
    }
};
STUDIO_QUESTION(1195, CTM1195);

} // namespace ctm1195
