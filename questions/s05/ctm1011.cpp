/*
 * Hands a fixed description of the dialog to the shared builder at each step; the boxes' starting
 * states and the wanted state of one of them define the task.
 */
#include "questions/s05/taskbar_properties.h"

namespace ctm1011 {

// Taskbar properties: clear the option at (33,485).
class CTM1011 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // The first entry carries the target mark: (33,485) starts checked and must end cleared.
        // The other six give only a place and a starting state. The back area begins at the
        // target's own corner, (33,485).
        static const TaskbarProperties dialog {
            .taskbar = Xy(171, 711, 570, 599),
            .boxes = {
                { { 33, 485, 46, 496 }, true, true },
                { { 33, 333, 44, 343 }, false },
                { { 33, 249, 44, 259 }, true },
                { { 33, 270, 44, 280 }, false },
                { { 33, 290, 44, 300 }, true },
                { { 33, 311, 44, 322 }, true },
                { { 33, 423, 44, 434 }, true },
            },
            .targetChecked = false,
            .buttonsY = 537,
            .closeBox = Xy(378, 398, 121, 141),
            .back = Xy(33, 45, 485, 496),
        };
        BuildTaskbarProperties(StepFrame(n), n, dialog);
    }
};
STUDIO_QUESTION(1011, CTM1011);

} // namespace ctm1011
