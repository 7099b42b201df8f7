// Cut a text with Shift+Delete, start WordPad from the Accessories menu and paste the text into its
// document. No step records a method. Step 4 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1334 {

class CTM1334 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // only the key
            Rules(frame, n, { KeyPress(VK_DELETE, kShift, ShowNext()) });
            break;
        case 2: // WordPad is the Accessories panel's last entry, as in CTM1311; the entry before it is the
                // scanner wizard, which a learner told to start WordPad would never choose
            Rules(frame, n, AccessoriesLaunch(frame, n, kWordpad, ShowNext()));
            break;
        case 3:
            Rules(frame, n,
                WordpadMenuStep(frame, n, { 28, 59 }, { Wordpad::Edit, 4 }, ShowNext(),
                    {
                        KeyPress('V', kCtrl, ShowNext()),
                        RightMenuIn(Span("[146, 732]", "[147, 380]"), 235, kMenuBelow, 32822 /* 粘贴(&P) */, ShowNext(),
                            { { MenuEdit::Grey, 32807 }, { MenuEdit::Grey, 32808 }, { MenuEdit::Grey, 33467 },
                                { MenuEdit::Grey, 33468 } }),
                    }));
            break;
        }
    }
};

STUDIO_QUESTION(1334, CTM1334);

} // namespace ctm1334
