#include "questions/kit/rows.h"

namespace ctm1039 {

// Switch the input method to 全拼 from the menu a left click on the input-method indicator opens (153).
class CTM1039 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { MenuIn(On::Press, Xy(690, 716, 570, 598), 153, kMenuAboveLeft, 32839 /* 中文(简体) - 全拼 */,
                    MethodTo(1, 2)) });
    }
};
STUDIO_QUESTION(1039, CTM1039);

} // namespace ctm1039
