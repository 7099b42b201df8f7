// Close the window with Alt+F4. A press or a move on the screenshot gives the keys to a one-pixel field,
// so that they pass through the step window to the question.
#include "questions/kit/key_focus.h"

namespace ctm1081 {

class CTM1081 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pEdit = FocusHolder(frame);
        frame->m_pfnStepMove = GiveKeyFocus<CTM1081>;
        Rules(frame, n,
            {
                { .on = On::Key, .key = VK_F4, .mods = kAlt, .lead = MethodNext(1) },
                { .on = On::Press, .effect = GiveKeyFocus<CTM1081> },
                { .on = On::RightPress, .effect = GiveKeyFocus<CTM1081> },
            });
    }

    CEditEx* m_pEdit { nullptr };
};

STUDIO_QUESTION(1081, CTM1081);

} // namespace ctm1081
