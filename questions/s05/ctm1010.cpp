/*
 * Keeps the whole question in one table of areas and check states; BuildStep forwards it with the
 * step's window, leaving the behaviour of each step to the shared builder.
 */
#include "questions/s05/taskbar_properties.h"

namespace ctm1010 {

// Taskbar properties: check the option at (33,270).
class CTM1010 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // Initialised on the first call and reused, since nothing in it depends on n. The target,
        // (33,270), starts unchecked and must end checked; the back area, y 268 to 282, encloses
        // its height of 270 to 280.
        static const TaskbarProperties dialog {
            .taskbar = Xy(170, 710, 570, 598),
            .boxes = {
                { { 33, 485, 46, 496 }, true },
                { { 33, 333, 44, 343 }, false },
                { { 33, 249, 44, 259 }, true },
                { { 33, 270, 44, 280 }, false, true },
                { { 33, 290, 44, 300 }, true },
                { { 33, 311, 44, 322 }, false },
                { { 33, 423, 44, 434 }, true },
            },
            .targetChecked = true,
            .buttonsY = 537,
            .closeBox = Xy(378, 398, 121, 141),
            .back = Xy(33, 151, 268, 282),
        };
        BuildTaskbarProperties(StepFrame(n), n, dialog);
    }
};
STUDIO_QUESTION(1010, CTM1010);

} // namespace ctm1010
