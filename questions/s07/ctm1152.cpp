// Open the object of the screenshot with a click on it.
#include "questions/kit/folder_question.h"

namespace ctm1152 {

class CTM1152 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { PressIn(Rect(127, 209, 231, 222), MethodNext(1)) });
    }
};

STUDIO_QUESTION(1152, CTM1152);

} // namespace ctm1152
