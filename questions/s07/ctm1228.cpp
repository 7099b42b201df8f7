#include "questions/kit/folder_question.h"

namespace ctm1228 {

// 打开方式(&H) > 选择程序(&C)... of a picture's context menu, two places of the Open With dialog in turn,
// then OK.
class CTM1228 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { ContextMenu({ Rect(317, 300, 361, 347) }, 217, 33152, 33151 /* 选择程序(&C)... */, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Rect(255, 214, 299, 229), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Rect(233, 375, 245, 387), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { ClickOn(Blinking({ 417, 488, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1228, CTM1228);

} // namespace ctm1228
