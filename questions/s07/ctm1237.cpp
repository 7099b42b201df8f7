#include "questions/s07/recycle_bin_confirm.h"

namespace ctm1237 {

// Restore an item of the Recycle Bin through 还原(E) of its context menu and answer Yes.
class CTM1237 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        static const ConfirmedCommand command {
            .menu = ContextMenu({ Rect(473, 241, 506, 286) }, 204, 32788, 32997 /* 还原(E) */, MethodTo(1, 2)),
            .yes = { 430, 313 },
            .no = { 517, 313 },
            .closeBox = Rect(582, 228, 603, 249),
        };
        BuildConfirmedCommand(this, n, command);
    }
};
STUDIO_QUESTION(1237, CTM1237);

} // namespace ctm1237
