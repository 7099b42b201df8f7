// Copy the active window with Alt+Print Screen, switch to Paint through its taskbar button and paste.
// Step 4 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1458 {

class CTM1458 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, PrintScreenStep(m_pHook, kAlt));
            break;
        case 2:
            ScreenCopied(m_pHook);
            Rules(frame, n, { ClickOn(Blinking(Unclipped({ 182, 574, "btn_huatu" })), MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Edit, 5 }, { KeyPress('V', kCtrl, MethodNext(2)) }));
            break;
        }
    }

private:
    CKeyHook* m_pHook { nullptr };
};

STUDIO_QUESTION(1458, CTM1458);

} // namespace ctm1458
