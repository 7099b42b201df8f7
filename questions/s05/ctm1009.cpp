/*
 * Feeds the shared taskbar dialog builder a table whose positions follow a screenshot with the
 * dialog further down; BuildStep adds only the step's window and number.
 */
#include "questions/s05/taskbar_properties.h"

namespace ctm1009 {

// Taskbar properties, the dialog drawn lower: check the option at (33,320).
class CTM1009 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // The buttons at y 567 and the close box at y 151 to 171 belong to the same lowered
        // drawing, so they must move together with the boxes. The target, (33,320), starts
        // unchecked and must end checked.
        static const TaskbarProperties dialog {
            .taskbar = Xy(170, 710, 572, 598),
            .boxes = {
                { { 33, 278, 44, 289 }, true },
                { { 33, 299, 44, 310 }, true },
                { { 33, 320, 44, 331 }, false, true },
                { { 33, 341, 44, 352 }, true },
                { { 33, 362, 44, 373 }, true },
                { { 33, 453, 44, 464 }, true },
                { { 33, 515, 44, 526 }, true },
            },
            .targetChecked = true,
            .buttonsY = 567,
            .closeBox = Xy(378, 398, 151, 171),
            .back = Xy(33, 236, 319, 433),
        };
        BuildTaskbarProperties(StepFrame(n), n, dialog);
    }
};
STUDIO_QUESTION(1009, CTM1009);

} // namespace ctm1009
