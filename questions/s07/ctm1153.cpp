// Open Explorer from the context menu of My Computer, then click four places of its folder pane in turn:
// two expand boxes and two folder names.
#include "questions/kit/folder_question.h"

namespace ctm1153 {

constexpr Box kPlaces[] {
    Rect(125, 251, 134, 259), // step 2
    Rect(159, 316, 205, 327), Rect(125, 353, 134, 361), Rect(158, 385, 203, 396), // step 5
};

class CTM1153 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { ExplorerFromMyComputer(Rect(11, 83, 67, 134), MethodTo(1, 2)) });
        else if (n >= 2 && n <= 5)
            Rules(StepFrame(n), n, { PressIn(kPlaces[n - 2], MethodNext(1)) });
    }
};

STUDIO_QUESTION(1153, CTM1153);

} // namespace ctm1153
