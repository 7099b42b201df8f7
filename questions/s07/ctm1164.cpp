#include "questions/s07/copy_paste_review.h"

namespace ctm1164 {

// Copy every item of the folder into the folder behind btn_review: Edit menu, context menu or keys.
class CTM1164 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildCopyAllStep(*this, n,
            { .files = Rect(314, 158, 613, 229),
                .reviewX = 351,
                .folder = Rect(343, 187, 745, 533),
                .copyItemChecked = false });
    }
};
STUDIO_QUESTION(1164, CTM1164);

} // namespace ctm1164
