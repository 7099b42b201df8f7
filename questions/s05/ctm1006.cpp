/*
 * Describes one properties dialog as a constant table and passes it, with the step's window and
 * number, to the shared builder, so the question itself holds no step logic.
 */
#include "questions/s05/taskbar_properties.h"

namespace ctm1006 {

// Taskbar properties: clear the option at (33,423).
class CTM1006 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // Of the seven boxes only (33,423) sets the third value: it starts checked and
        // targetChecked false asks for it cleared. The back area, y 422 to 436, encloses it.
        static const TaskbarProperties dialog {
            .taskbar = Xy(168, 624, 572, 597),
            .boxes = {
                { { 33, 485, 46, 496 }, true },
                { { 33, 333, 44, 343 }, false },
                { { 33, 249, 44, 259 }, true },
                { { 33, 270, 44, 280 }, false },
                { { 33, 290, 44, 300 }, true },
                { { 33, 311, 44, 322 }, false },
                { { 33, 423, 44, 434 }, true, true },
            },
            .targetChecked = false,
            .buttonsY = 537,
            .closeBox = Xy(378, 398, 121, 141),
            .back = Xy(33, 116, 422, 436),
        };
        BuildTaskbarProperties(StepFrame(n), n, dialog);
    }
};
STUDIO_QUESTION(1006, CTM1006);

} // namespace ctm1006
