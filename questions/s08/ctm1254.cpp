#include "questions/s08/control_panel_rows.h"

namespace ctm1254 {

// The Control Panel through Explorer from My Computer's context menu, then its switch to classic view.
class CTM1254 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // My Computer: 资源管理器(X), with 打开(O) the bold default
            Rules(frame, n, { ContextMenu({ Xy(17, 64, 87, 131) }, 187, 32794, 32795, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 134, 305, "btn_kzmb" }), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 336, 81, "btn_file" }), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { ClickOn(Blinking({ 143, 198, "btn_qiehuan" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1254, CTM1254);

} // namespace ctm1254
