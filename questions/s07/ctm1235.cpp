#include "questions/kit/folder_question.h"

namespace ctm1235 {

// Delete a file through 删除(&D) of its context menu and confirm with Yes.
class CTM1235 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ContextMenu({ Rect(474, 231, 506, 273) }, 195, 0, 32930 /* 删除(&D) */, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 431, 322, "btn_yes" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1235, CTM1235);

} // namespace ctm1235
