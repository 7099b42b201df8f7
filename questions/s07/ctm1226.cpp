#include "questions/kit/folder_question.h"

namespace ctm1226 {

// Open a picture through 打开方式(&H) > 选择程序(&C)... of its context menu and confirm Open With with OK.
class CTM1226 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { ContextMenu({ Rect(335, 361, 384, 408) }, 217, 33152, 33151 /* 选择程序(&C)... */, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 417, 488, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1226, CTM1226);

} // namespace ctm1226
