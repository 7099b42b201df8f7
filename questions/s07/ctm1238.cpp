#include "questions/s07/recycle_bin_confirm.h"

namespace ctm1238 {

// Empty the Recycle Bin through 清空回收站(B) of its desktop icon's context menu and confirm with Yes.
class CTM1238 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        static const ConfirmedCommand command {
            .menu = ContextMenu({ Rect(19, 244, 60, 292) }, 196, 32794, 33004 /* 清空回收站(B) */, MethodTo(1, 2)),
            .yes = { 416, 319 },
            .no = { 510, 319 },
            .closeBox = Rect(582, 224, 603, 245),
        };
        BuildConfirmedCommand(this, n, command);
    }
};
STUDIO_QUESTION(1238, CTM1238);

} // namespace ctm1238
