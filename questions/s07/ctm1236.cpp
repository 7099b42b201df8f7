#include "questions/kit/folder_question.h"

namespace ctm1236 {

// Delete an item of the Recycle Bin through 删除(D) of its context menu and confirm with Yes.
class CTM1236 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { ContextMenu({ Rect(329, 242, 354, 289) }, 204, 32788, 32900 /* 删除(D) */, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 431, 306, "btn_yes" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1236, CTM1236);

} // namespace ctm1236
