// Open a drive, then a folder on it: each by a double click or by "打开(&O)" of its context menu.
#include "questions/kit/folder_question.h"

namespace ctm1143 {

std::vector<Rule> OpenTwoWays(Box item)
{
    return { DoubleClickIn(item, MethodNext(1)), RightClickIn(item, { 219, { 32794 /* 打开(&O) */ } }, MethodNext(2)) };
}

class CTM1143 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, OpenTwoWays(Rect(326, 299, 453, 320)));
            break;
        case 2:
            Rules(frame, n, OpenTwoWays(Rect(334, 317, 360, 352)));
            break;
        }
    }
};

STUDIO_QUESTION(1143, CTM1143);

} // namespace ctm1143
