#include "questions/s07/folder_options_step.h"

namespace ctm1219 {

// Folder Options: choose the option under (199,273)-(400,284) of the opening tab, then OK or Apply; the
// changed dialog's close box stands lower than the unchanged one's.
class CTM1219 : public COpeningTabOptionQuestion {
public:
    CTM1219()
        : COpeningTabOptionQuestion({
            .option = Rect(199, 273, 400, 284),
            .undo = Rect(199, 253, 390, 268),
            .closeBox = Rect(484, 100, 505, 121),
            .changedCloseBox = Rect(484, 254, 505, 270),
        })
    {
    }
};
STUDIO_QUESTION(1219, CTM1219);

} // namespace ctm1219
