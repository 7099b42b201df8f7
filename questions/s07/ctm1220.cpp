#include "questions/s07/folder_options_step.h"

namespace ctm1220 {

// Folder Options > View: change the option under (177,399)-(412,416), then OK or Apply; on the changed
// dialog a press anywhere in the option list but on that option undoes the change.
class CTM1220 : public CViewTabOptionQuestion {
public:
    CTM1220()
        : CViewTabOptionQuestion({
            .option = Rect(177, 399, 412, 416),
            .undo = Rect(152, 272, 465, 452),
            .undoExcept = Rect(177, 399, 412, 416),
            .closeBox = Rect(483, 100, 505, 122),
            .changedCloseBox = Rect(483, 100, 505, 122),
        })
    {
    }
};
STUDIO_QUESTION(1220, CTM1220);

} // namespace ctm1220
