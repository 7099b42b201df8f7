// Select a desktop icon, then drag it onto the Quick Launch toolbar. The drag's start box is a little wider
// than the icon's press box.

#include "questions/kit/step_tables.h"

namespace ctm1390 {

class CTM1390 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(289, 358, 114, 167), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::Drag,
                    .area = { Xy(106, 150, 572, 598) },
                    .drag = DragOf { .from = { Xy(287, 359, 114, 167) } },
                    .lead = MethodNext(1) } });
            break;
        }
    }
};

STUDIO_QUESTION(1390, CTM1390);

} // namespace ctm1390
