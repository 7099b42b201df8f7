#include "questions/kit/folder_question.h"

namespace ctm1211 {

// Click the one button of step 1.
class CTM1211 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { ClickOn(Blinking({ 355, 141, "btn_file" }), MethodNext(1)) });
    }
};
STUDIO_QUESTION(1211, CTM1211);

} // namespace ctm1211
