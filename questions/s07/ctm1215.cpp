#include "questions/s07/folder_options_step.h"

// Folder Options > View: tick the box at the left end of its option line, then OK or Apply.
class CTM1215 : public CViewTabOptionQuestion {
public:
    CTM1215()
        : CViewTabOptionQuestion({
            .option = Within(177, 434, 189, 445),
            .undo = Within(177, 430, 383, 450),
            .closeBox = Within(484, 100, 505, 121),
            .changedCloseBox = Within(484, 100, 505, 121),
        })
    {
    }
};
STUDIO_QUESTION(1215, CTM1215);
