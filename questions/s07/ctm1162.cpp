// Press A (or the keypad's 5) while the screenshot has the keyboard focus. Any press, right press or move
// over the screenshot hands the focus to a one-pixel field, so that the key reaches the question.
#include "questions/kit/folder_question.h"
#include "questions/kit/key_focus.h"

namespace ctm1162 {

class CTM1162 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pEdit = Edit(frame, { 0, 0, 1, 1 }, { .style = kEditMultiLine });
        frame->m_pfnStepMove = GiveKeyFocus<CTM1162>;
        Rules(frame, n,
            {
                KeyPress('A', 0, MethodNext(1)),
                KeyPress(101 /* the keypad's 5 */, 0, MethodNext(1)),
                { .on = On::Press, .effect = GiveKeyFocus<CTM1162> },
                { .on = On::RightPress, .effect = GiveKeyFocus<CTM1162> },
            });
    }

    CEditEx* m_pEdit { nullptr };
};

STUDIO_QUESTION(1162, CTM1162);

} // namespace ctm1162
