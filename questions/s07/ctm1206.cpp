#include "questions/s07/properties_steps.h"

namespace ctm1206 {

// Open the file's Properties from its context menu and go to the Summary page.
class CTM1206 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesMenu(Rect(531, 331, 583, 391), kMenuBelow, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn({ 494, 129, "btn_zhaiyao", true }, MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1206, CTM1206);

} // namespace ctm1206
