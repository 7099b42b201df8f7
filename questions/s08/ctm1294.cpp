#include "questions/s08/check_box_wizard.h"

namespace ctm1294 {

// The check-box wizard with its first box ticked and its fourth kept.
class CTM1294 : public CCheckBoxWizard {
public:
    CTM1294()
        : CCheckBoxWizard({ {
            { { 139, 304, 149, 313 }, false, true },
            { { 139, 322, 149, 332 }, false, false },
            { { 139, 340, 149, 350 }, false, false },
            { { 139, 358, 149, 368 }, true, true },
        } })
    {
    }
};
STUDIO_QUESTION(1294, CTM1294);

} // namespace ctm1294
