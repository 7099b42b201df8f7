#include "questions/kit/dialog_foot.h"
#include "questions/s05/desktop_menu.h"

namespace ctm1044 {

// The drive's Properties: OK, Cancel and its close box.
constexpr DialogFoot kDriveFoot { { 555, 537, "btn_ok" }, { 636, 537, "btn_cancel" }, {}, Xy(774, 794, 121, 142) };

// What's This on the Disk Cleanup button: open My Computer, a drive's Properties (240, 打开(&O) shown as
// the default item), the dialog's question-mark button, then Disk Cleanup.
class CTM1044 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the My Computer icon
            Rules(frame, n, { PressIn(Xy(16, 65, 83, 133), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, OpenIconThreeWays(Xy(16, 65, 83, 133)));
            break;
        case 3: // a drive
            Rules(frame, n, { PressIn(Xy(582, 712, 313, 340), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                { RightMenuIn(Xy(581, 716, 314, 341), 240, kMenuBelow, 32876 /* 属性(&R) */, MethodNext(1),
                    { { MenuEdit::Default, 32794 } }) });
            break;
        case 5:
            Rules(frame, n,
                {
                    PressIn(Xy(751, 771, 121, 141), MethodNext(1)), // the question-mark button
                    kDriveFoot.Close(ShowStep(4)),
                    kDriveFoot.Ok(ShowStep(4)),
                    kDriveFoot.Cancel(ShowStep(4)),
                });
            break;
        case 6:
            Rules(frame, n, { ClickOn({ 696, 424, "btn_cpql", true }, MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1044, CTM1044);

} // namespace ctm1044
