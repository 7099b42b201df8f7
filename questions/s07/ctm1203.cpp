#include "questions/s07/properties_steps.h"

namespace ctm1203 {

// Open the file's Properties from its context menu, which opens above the point.
class CTM1203 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { PropertiesMenu(Rect(525, 408, 585, 451), kMenuAbove, MethodTo(1, 2)) });
    }
};
STUDIO_QUESTION(1203, CTM1203);

} // namespace ctm1203
