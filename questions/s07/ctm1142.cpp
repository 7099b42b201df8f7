// Open the object the button shows with a click on it.
#include "questions/kit/folder_question.h"

namespace ctm1142 {

class CTM1142 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { ClickOn(Blinking({ 128, 405, "btn_computer" }), MethodTo(1, 2)) });
    }
};

STUDIO_QUESTION(1142, CTM1142);

} // namespace ctm1142
