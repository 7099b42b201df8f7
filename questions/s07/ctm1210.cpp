#include "questions/kit/folder_question.h"

namespace ctm1210 {

// Click the one button of step 1; the click passes the step without recording a way.
class CTM1210 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { ClickOn(Blinking({ 327, 112, "btn_file" }), ShowNext()) });
    }
};
STUDIO_QUESTION(1210, CTM1210);

} // namespace ctm1210
