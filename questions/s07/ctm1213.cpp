#include "questions/s07/folder_options_step.h"

namespace ctm1213 {

// Folder Options > View: change the option under (177,400)-(343,417), then OK or Apply.
class CTM1213 : public CViewTabOptionQuestion {
public:
    CTM1213()
        : CViewTabOptionQuestion({
            .option = Rect(177, 400, 343, 417),
            .undo = Rect(177, 400, 347, 418),
        })
    {
    }
};
STUDIO_QUESTION(1213, CTM1213);

} // namespace ctm1213
