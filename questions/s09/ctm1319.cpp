// A question shown only as its demonstration: it accepts no action, and its steps are all its screens.
#include "questions/kit/accessory_steps.h"

namespace ctm1319 {

class CTM1319 : public CFrameMgr {
public:
    void BuildStep(int) override { }
};

STUDIO_QUESTION(1319, CTM1319);

} // namespace ctm1319
