#include "questions/s07/recycle_bin_confirm.h"

namespace ctm1239 {

// Delete a picture through 删除(&D) of its context menu, which opens upwards, and confirm with Yes.
class CTM1239 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        static const ConfirmedCommand command {
            .menu
            = ContextMenu({ Rect(464, 299, 514, 346) }, 217, 33152, 32930 /* 删除(&D) */, MethodTo(1, 2), kMenuAbove),
            .yes = { 431, 306 },
            .no = { 518, 306 },
            .closeBox = Rect(582, 204, 603, 225),
        };
        BuildConfirmedCommand(this, n, command);
    }
};
STUDIO_QUESTION(1239, CTM1239);

} // namespace ctm1239
