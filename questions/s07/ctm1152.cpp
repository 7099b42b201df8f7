// Open the object of the screenshot with a click on it.
#include "questions/kit/folder_question.h"

namespace {

class CTM1152 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { PressIn(Rect(127, 209, 231, 222), MethodNext(1)) });
    }
};

} // namespace

STUDIO_QUESTION(1152, CTM1152);
