// Close the window from the context menu of its title bar.
#include "engine/question_rules.h"

namespace ctm1082 {

class CTM1082 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        const MenuChoice close { 175, { 32792 }, kMenuBelow, // 关闭(C); the four others greyed
            { { MenuEdit::Grey, 32940 }, { MenuEdit::Grey, 32930 }, { MenuEdit::Grey, 32932 },
                { MenuEdit::Grey, 32788 } } };
        Rules(StepFrame(n), n,
            { { .on = On::RightPress, .area = { { 115, 20, 670, 45 } }, .menu = close, .lead = MethodTo(1, 2) } });
    }
};

STUDIO_QUESTION(1082, CTM1082);

} // namespace ctm1082
