#include "questions/s07/folder_options_step.h"

namespace ctm1215 {

// Folder Options > View: tick the box at the left end of its option line, then OK or Apply.
class CTM1215 : public CViewTabOptionQuestion {
public:
    CTM1215()
        : CViewTabOptionQuestion({
            .option = Rect(177, 434, 189, 445),
            .undo = Rect(177, 430, 383, 450),
            .closeBox = Rect(484, 100, 505, 121),
            .changedCloseBox = Rect(484, 100, 505, 121),
        })
    {
    }
};
STUDIO_QUESTION(1215, CTM1215);

} // namespace ctm1215
