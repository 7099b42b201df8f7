// Copy the screen with Print Screen, start WordPad from All Programs > Accessories, and paste into it by the
// Edit menu, the toolbar's Paste button or Ctrl+V.
#include "questions/kit/accessory_steps.h"

namespace ctm1509 {

class CTM1509 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // Print Screen, seen by the hook as well as by the key callback
            Rules(frame, n, PrintScreenStep(m_pHook, 0));
            break;
        case 2:
            ScreenCopied(m_pHook);
            Rules(frame, n, AccessoriesLaunch(frame, n, kWordpad, MethodNext(1)));
            break;
        case 3:
            Rules(frame, n,
                WordpadMenuStep(frame, n, { 71, 117 }, { Wordpad::Edit, 4 }, MethodNext(1),
                    {
                        ClickOn(Tipless(Blinking({ 284, 140, "btn_zhante" })), MethodNext(2)),
                        KeyPress('V', kCtrl, MethodNext(3)),
                    }));
            break;
        }
    }

private:
    CKeyHook* m_pHook { nullptr };
};

STUDIO_QUESTION(1509, CTM1509);

} // namespace ctm1509
