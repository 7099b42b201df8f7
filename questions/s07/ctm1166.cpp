#include "questions/s07/copy_paste_review.h"

namespace ctm1166 {

// The copy of every item as in 1164, on other screens: Edit > Copy shows its other picture.
class CTM1166 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildCopyAllStep(*this, n,
            { .files = Rect(320, 161, 594, 208),
                .reviewX = 350,
                .folder = Rect(340, 186, 750, 533),
                .copyItemChecked = true });
    }
};
STUDIO_QUESTION(1166, CTM1166);

} // namespace ctm1166
