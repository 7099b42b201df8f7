#include "questions/s08/check_box_wizard.h"

namespace ctm1296 {

// The check-box wizard with its third box cleared.
class CTM1296 : public CCheckBoxWizard {
public:
    CTM1296()
        : CCheckBoxWizard({ {
            { { 139, 303, 149, 313 }, true, true },
            { { 139, 322, 149, 332 }, true, true },
            { { 139, 340, 149, 350 }, true, false },
            { { 139, 358, 149, 368 }, false, false },
        } })
    {
    }
};
STUDIO_QUESTION(1296, CTM1296);

} // namespace ctm1296
