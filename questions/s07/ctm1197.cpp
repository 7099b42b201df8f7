#include "questions/s07/send_to_step.h"

namespace ctm1197 {

// Send the item to My Documents.
class CTM1197 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildSendToStep(StepFrame(n), n, Rect(383, 482, 430, 528), 195, 32954 /* 我的文档 */);
    }
};
STUDIO_QUESTION(1197, CTM1197);

} // namespace ctm1197
