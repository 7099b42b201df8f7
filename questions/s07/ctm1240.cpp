#include "questions/kit/folder_question.h"

namespace ctm1240 {

// Select a file, delete it for good with Shift+Delete and confirm with Yes; No goes back to the selected
// file, where Shift+Delete must be pressed again.
class CTM1240 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Rect(466, 302, 517, 348), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { KeyPress(VK_DELETE, kShift, MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 431, 306, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 518, 306, "btn_no" }, ShowStep(2)),
                    PressIn(Rect(582, 203, 604, 226), ShowStep(2)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1240, CTM1240);

} // namespace ctm1240
