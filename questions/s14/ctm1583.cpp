// WordPad: a word marked by a double-click and copied with Ctrl+C, a click where it goes, Edit > Paste
// Special, a format of its list and OK.
#include "questions/s14/accessories_two.h"

namespace ctm1583 {

constexpr DialogFoot kPasteSpecialFoot { { 517, 203, "btn_ok" }, { 517, 229, "btn_qx" }, {}, Xy(597, 617, 169, 189) };

class CTM1583 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(3, 40, 220, 250), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { KeyPress('C', kCtrl, MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(31, 193, 111, 137), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, WordpadMenuStep(frame, n, { 0, 26 }, { Wordpad::Edit, 5 }, MethodNext(1)));
            break;
        case 5:
            Rules(frame, n, kPasteSpecialFoot.Rows(PressIn(Xy(278, 507, 260, 273), MethodNext(1)), 4));
            break;
        case 6:
            Rules(frame, n, kPasteSpecialFoot.Rows(kPasteSpecialFoot.BlinkingOk(MethodNext(1)), 4, false));
            break;
        }
    }
};

STUDIO_QUESTION(1583, CTM1583);

} // namespace ctm1583
