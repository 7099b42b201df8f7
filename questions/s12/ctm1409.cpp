// A folder's icon: the toolbar's Folders button, the folder selected, its properties from its context menu,
// the Customize page, Change Icon, an icon picked and confirmed, then OK or Apply. Its buttons are drawn
// without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace {

constexpr Box kPropertiesClose = Xy(536, 584, 121, 141);

class CTM1409 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 236, 51, "btn_file" })), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(206, 251, 302, 318), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                { RightClickIn({ Xy(206, 258, 301, 321), Xy(57, 104, 407, 423) },
                    MenuChoice { 269, { 32788 /* 属性(&R) */ } }, MethodTo(1, 4)) });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Unclipped(Blinking({ 330, 153, "btn_dingyi" })), MethodNext(1)),
                    ClickOn(Unclipped({ 345, 537, "btn_ok" }), ShowStep(3)),
                    ClickOn(Unclipped({ 426, 537, "btn_qx" }), ShowStep(3)),
                    PressIn(kPropertiesClose, ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Unclipped(Blinking({ 258, 488, "btn_change" })), MethodNext(1)),
                    ClickOn(Unclipped({ 345, 537, "btn_ok" }), ShowStep(3)),
                    ClickOn(Unclipped({ 426, 537, "btn_qx" }), ShowStep(3)),
                    PressIn(kPropertiesClose, ShowStep(3)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    PressIn(Xy(446, 482, 449, 480), MethodNext(1)), // the icon
                    ClickOn(Unclipped({ 412, 526, "btn_ok2" }), ShowStep(5)),
                    ClickOn(Unclipped({ 493, 526, "btn_qx1" }), ShowStep(5)),
                    PressIn(Xy(556, 576, 210, 230), ShowStep(5)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Unclipped(Blinking({ 405, 526, "btn_ok2" })), MethodNext(1)),
                    ClickOn(Unclipped({ 486, 526, "btn_qx1" }), ShowStep(5)),
                    PressIn(Xy(548, 569, 210, 230), ShowStep(5)),
                });
            break;
        case 8: {
            std::vector<Rule> rows = OkCancelApply(338, 537, 3, kUnclippedStyle);
            rows.push_back(PressIn(Xy(556, 577, 121, 141), ShowStep(3)));
            Rules(frame, n, std::move(rows));
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1409, CTM1409);
