#include "questions/s07/folder_options_step.h"

namespace ctm1216 {

// Folder Options: choose the option under (199,327)-(402,344) of the opening tab, then OK or Apply.
class CTM1216 : public COpeningTabOptionQuestion {
public:
    CTM1216()
        : COpeningTabOptionQuestion({
            .option = Rect(199, 327, 402, 344),
            .undo = Rect(199, 381, 401, 398),
            .closeBox = Rect(483, 100, 505, 122),
            .changedCloseBox = Rect(483, 100, 505, 122),
        })
    {
    }
};
STUDIO_QUESTION(1216, CTM1216);

} // namespace ctm1216
