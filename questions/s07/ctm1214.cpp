#include "questions/s07/folder_options_step.h"

namespace ctm1214 {

// Folder Options > View: tick the box at the left end of its option line, then OK or Apply.
class CTM1214 : public CViewTabOptionQuestion {
public:
    CTM1214()
        : CViewTabOptionQuestion({
            .option = Rect(177, 291, 189, 302),
            .undo = Rect(177, 288, 275, 305),
        })
    {
    }
};
STUDIO_QUESTION(1214, CTM1214);

} // namespace ctm1214
