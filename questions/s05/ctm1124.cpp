// Switch windows with Alt+Esc. Any press or move of the mouse on the screenshot gives the keyboard focus
// to a one-pixel field, so that the keys pass through the step window.

#include "engine/question_rules.h"

namespace ctm1124 {

class CTM1124 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pFocusEdit = FocusHolder(frame);
        frame->m_pfnStepLDown = frame->m_pfnStepRDown = frame->m_pfnStepMove = TakeFocus;
        // The switch is recorded, so that the step's hint line counts as done.
        Rules(frame, n, { { .on = On::Key, .key = VK_ESCAPE, .mods = kAlt, .lead = MethodNext(1) } });
    }

    static int TakeFocus(CWnd*)
    {
        if (auto* question = dynamic_cast<CTM1124*>(g_pCurQuestion))
            TakeKeyFocus(question->m_pFocusEdit);
        return 0;
    }

    CEditEx* m_pFocusEdit { nullptr };
};
STUDIO_QUESTION(1124, CTM1124);

} // namespace ctm1124
