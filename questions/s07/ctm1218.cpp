#include "questions/s07/folder_options_step.h"

namespace ctm1218 {

// Folder Options: choose the option under (199,199)-(410,210) of the opening tab, then OK or Apply.
class CTM1218 : public COpeningTabOptionQuestion {
public:
    CTM1218()
        : COpeningTabOptionQuestion({
            .option = Rect(199, 199, 410, 210),
            .undo = Rect(199, 180, 365, 195),
        })
    {
    }
};
STUDIO_QUESTION(1218, CTM1218);

} // namespace ctm1218
