#include "questions/s07/send_to_step.h"

namespace ctm1194 {

// Send the item to My Documents.
class CTM1194 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildSendToStep(StepFrame(n), n, Rect(617, 187, 645, 226), 195, 32954 /* 我的文档 */);
    }
};
STUDIO_QUESTION(1194, CTM1194);

} // namespace ctm1194
