/*
 * Supplies the coordinates and starting states of one properties dialog; the shared builder
 * receives the same table for every step and tells the steps apart by n.
 */
#include "questions/s05/taskbar_properties.h"

namespace ctm1008 {

// Taskbar properties: check the option at (33,333).
class CTM1008 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // The target, (33,333), is listed first and starts unchecked, so targetChecked true
        // requires a change. The back area, x 33 to 45 and y 332 to 344, surrounds it by about a
        // pixel.
        static const TaskbarProperties dialog {
            .taskbar = Xy(100, 620, 569, 598),
            .boxes = {
                { { 33, 333, 44, 343 }, false, true },
                { { 33, 249, 44, 259 }, true },
                { { 33, 270, 44, 280 }, false },
                { { 33, 290, 44, 300 }, true },
                { { 33, 311, 44, 322 }, true },
                { { 33, 423, 44, 434 }, true },
                { { 33, 485, 44, 496 }, true },
            },
            .targetChecked = true,
            .buttonsY = 537,
            .closeBox = Xy(378, 398, 121, 141),
            .back = Xy(33, 45, 332, 344),
        };
        BuildTaskbarProperties(StepFrame(n), n, dialog);
    }
};
STUDIO_QUESTION(1008, CTM1008);

} // namespace ctm1008
