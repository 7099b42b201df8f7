#include "questions/s07/folder_options_step.h"

namespace ctm1224 {

// Folder Options > View: change the option under (177,401)-(413,417), then OK or Apply.
class CTM1224 : public CViewTabOptionQuestion {
public:
    CTM1224()
        : CViewTabOptionQuestion({
            .option = Rect(177, 401, 413, 417),
            .undo = Rect(177, 400, 419, 418),
            .closeBox = Rect(484, 100, 505, 121),
            .changedCloseBox = Rect(484, 100, 505, 121),
        })
    {
    }
};
STUDIO_QUESTION(1224, CTM1224);

} // namespace ctm1224
