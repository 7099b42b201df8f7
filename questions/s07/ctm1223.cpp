#include "questions/s07/folder_options_step.h"

namespace ctm1223 {

// Folder Options > View: change the option under (196,401)-(337,417), then OK or Apply.
class CTM1223 : public CViewTabOptionQuestion {
public:
    CTM1223()
        : CViewTabOptionQuestion({
            .option = Rect(196, 401, 337, 417),
            .undo = Rect(196, 384, 363, 401),
        })
    {
    }
};
STUDIO_QUESTION(1223, CTM1223);

} // namespace ctm1223
