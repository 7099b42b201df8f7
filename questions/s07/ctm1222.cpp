#include "questions/s07/folder_options_step.h"

namespace ctm1222 {

// Folder Options > View: change the option under (177,419)-(320,430), then OK or Apply.
class CTM1222 : public CViewTabOptionQuestion {
public:
    CTM1222()
        : CViewTabOptionQuestion({
            .option = Rect(177, 419, 320, 430),
            .undo = Rect(177, 417, 320, 434),
            .closeBox = Rect(484, 100, 505, 121),
            .changedCloseBox = Rect(484, 100, 505, 121),
        })
    {
    }
};
STUDIO_QUESTION(1222, CTM1222);

} // namespace ctm1222
