// A range of files chosen with click and Shift+click, then the View menu's "状态栏".
#include "questions/s12/folder_steps.h"

namespace ctm1546 {

class CTM1546 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(210, 253, 125, 142), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(206, 298, 532, 549) },
                    .mods = kShift | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 3:
            Rules(frame, n, ViewItemRows(FolderBar(frame, n, 2, 28), 2, MethodNext(1)));
            break;
        }
    }
};

STUDIO_QUESTION(1546, CTM1546);

} // namespace ctm1546
